// A sprite drawn over the object's rectangle, tinted by the colour, optionally filled only
// in part (a gauge). A sliced image keeps the sprite's border at its native size and
// stretches the middle (nine quads); where the rectangle is smaller than the borders, they
// shrink in proportion.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/DeferredPicture.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Sprite.h"

namespace nk {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Cloneable<Image, Graphic> {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  // The sprite's name, or "" without one.
  const std::string& spriteName() const;

  ImageType type() const { return type_; }
  void SetType(ImageType type);
  FillMethod fillMethod = FillMethod::Horizontal;
  // 0: from the left (or bottom); 1: from the right (or top).
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's native size; nothing without a sprite.
  void SetNativeSize();

  std::string Describe() const override;

  // The picture is fetched when the image becomes active and enabled (at once if it is
  // now), at the first enable it accepts; a copy made before then fetches its own.
  void FetchWhenShown(std::shared_ptr<const DeferredPicture> picture);
  bool fetchPending() const { return deferred_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void PopulateSliced(VertexHelper& mesh, const Rect& r) const;

  SpritePtr sprite_;
  std::shared_ptr<const DeferredPicture> deferred_;
  ImageType type_ = ImageType::Simple;
  float fillAmount_ = 1;
};

}  // namespace nk
