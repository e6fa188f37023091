// One drawable of a layered model, on a child object of the model's object: which part of
// the description it is, its tag and whether a tap can hit it, and its main texture, which
// starts as the description's picture and can be replaced (colour variants). A drawable
// whose object is inactive is neither drawn nor hit.
#pragma once

#include <string>

#include "platform/canvas/Rect.h"
#include "platform/canvas/Texture.h"
#include "platform/core/Component.h"

namespace nk {

class LayeredModel;
struct ModelDrawableInfo;

class ModelDrawable final : public Cloneable<ModelDrawable> {
 public:
  ModelDrawable(int index, TexturePtr texture) : index_(index), texture_(std::move(texture)) {}

  int index() const { return index_; }
  // The model this drawable belongs to: the nearest one up the parents; null when none.
  LayeredModel* model() const;
  const ModelDrawableInfo* info() const;
  // Empty when there is no model above.
  const std::string& id() const;
  const std::string& tag() const;
  bool raycastable() const;

  const TexturePtr& mainTexture() const { return texture_; }
  // The texture's name, or empty without one.
  std::string mainTextureName() const { return texture_ ? texture_->name() : std::string(); }
  void SetMainTexture(TexturePtr texture) { texture_ = std::move(texture); }

  // The deformed mesh's box in model space, as of the model's last pose.
  Rect bounds() const;

  std::string Describe() const override;

 private:
  int index_;
  TexturePtr texture_;
};

}  // namespace nk
