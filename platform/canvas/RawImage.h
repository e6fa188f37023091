// A texture (often a render texture) drawn over the object's rectangle through a UV
// rectangle, tinted by the colour.
#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Texture.h"

namespace nk {

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);
  // Sizes the rectangle to the texture's size; nothing without a texture.
  void SetNativeSize();

  std::string Describe() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  TexturePtr texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace nk
