/*
 * Fills the mesh in one of two ways: up to nine quads for a sliced sprite with a border, else a
 * single quad, cut down along one axis when filled. The setters go through SetMeshField, so only a
 * real change asks for a rebuild. A deferred picture stays pending until its Fetch accepts; it is
 * tried at once on an active and enabled image, and otherwise at each enable.
 */
#include "platform/canvas/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace nk {

void Image::SetSprite(SpritePtr sprite) { SetMeshField(sprite_, std::move(sprite)); }

void Image::FetchWhenShown(std::shared_ptr<const DeferredPicture> picture) {
  deferred_ = std::move(picture);
  if (deferred_ && isActiveAndEnabled()) OnEnable();
}

void Image::OnEnable() {
  if (!deferred_) return;
  // Kept while fetching, which may set another.
  const std::shared_ptr<const DeferredPicture> picture = deferred_;
  // A refusal leaves the picture pending for the next enable, and a picture that Fetch put in its
  // place stays pending too.
  if (picture->Fetch(*this) && deferred_ == picture) deferred_ = nullptr;
}

const std::string& Image::spriteName() const {
  static const std::string none;
  return sprite_ ? sprite_->name : none;
}

void Image::SetType(ImageType type) { SetMeshField(type_, type); }

// Clamping comes before the comparison: 1.5 on a full gauge counts as 1 and causes no rebuild.
void Image::SetFillAmount(float amount) { SetMeshField(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
  if (sprite_) ApplyNativeSize(sprite_->size);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  Rect r = rectTransform().rect();
  // PopulateSliced divides by the sprite's size, so a zero size must not get there.
  if (type_ == ImageType::Sliced && sprite_ && !sprite_->border.none() && sprite_->size.x > 0 && sprite_->size.y > 0)
    return PopulateSliced(mesh, r);
  Rect uv(0, 0, 1, 1);
  // Radial fills are drawn as the linear fill of their main axis; the amount is what
  // callers read.
  if (type_ == ImageType::Filled) {
    const bool vertical = fillMethod == FillMethod::Vertical;
    const float a = fillAmount_;
    if (vertical) {
      const float h = r.height * a;
      // Rectangle and UVs are cut alike, so the picture is cropped and not squeezed: height 100 at
      // 0.25 from the top gives y + 75, height 25, uv.y 0.75 and uv.height 0.25.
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

void Image::PopulateSliced(VertexHelper& mesh, const Rect& r) const {
  const SpriteBorder& b = sprite_->border;
  // Borders wider than the rectangle shrink together, as the engine does.
  const float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1;
  const float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1;
  // With borders 10 and 30 in a width of 20, sx is 0.5 and the cuts fall at 0, 5, 5 and 20 from
  // r.x: the middle column has no width and is skipped below.
  const float xs[4] = {r.x, r.x + b.left * sx, r.x + r.width - b.right * sx, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.bottom * sy, r.y + r.height - b.top * sy, r.y + r.height};
  const Vec2 size = sprite_->size;
  // The UV cuts use the unshrunk border, so a squeezed corner still shows its whole part of the
  // sprite.
  const float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
  const float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      if (part.width <= 0 || part.height <= 0) continue;
      const Rect uv = Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
      AddRectQuad(mesh, part, color(), uv);
    }
  }
}

std::string Image::Describe() const {
  std::string out = sprite_ ? fmt::format("sprite \"{}\"", sprite_->name) : "no sprite";
  if (type_ == ImageType::Filled) out += fmt::format(" fill {:.2f}", fillAmount_);
  if (color().a != 1) out += fmt::format(" alpha {:.2f}", color().a);
  return out;
}

}  // namespace nk
