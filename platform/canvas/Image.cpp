#include "platform/canvas/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace nk {

void Image::SetSprite(SpritePtr sprite) { SetMeshField(sprite_, std::move(sprite)); }

const std::string& Image::spriteName() const {
  static const std::string none;
  return sprite_ ? sprite_->name : none;
}

void Image::SetType(ImageType type) { SetMeshField(type_, type); }

void Image::SetFillAmount(float amount) { SetMeshField(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
  if (sprite_) ApplyNativeSize(sprite_->size);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  Rect r = rectTransform().rect();
  Rect uv(0, 0, 1, 1);
  // Radial fills are drawn as the linear fill of their main axis; the amount is what
  // callers read.
  if (type_ == ImageType::Filled) {
    const bool vertical = fillMethod == FillMethod::Vertical;
    const float a = fillAmount_;
    if (vertical) {
      const float h = r.height * a;
      if (fillOrigin == 1) r.y += r.height - h, uv.y = 1 - a;
      r.height = h;
      uv.height = a;
    } else {
      const float w = r.width * a;
      if (fillOrigin == 1) r.x += r.width - w, uv.x = 1 - a;
      r.width = w;
      uv.width = a;
    }
    if (a <= 0) return;
  }
  AddRectQuad(mesh, r, color(), uv);
}

std::string Image::Describe() const {
  std::string out = sprite_ ? fmt::format("sprite \"{}\"", sprite_->name) : "no sprite";
  if (type_ == ImageType::Filled) out += fmt::format(" fill {:.2f}", fillAmount_);
  if (color().a != 1) out += fmt::format(" alpha {:.2f}", color().a);
  return out;
}

}  // namespace nk
