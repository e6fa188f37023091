#include "platform/canvas/RawImage.h"

#include <fmt/format.h>

namespace nk {

void RawImage::SetTexture(TexturePtr texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform& rt = rectTransform();
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = Vec2(texture_->width() * uvRect_.width, texture_->height() * uvRect_.height);
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) { AddRectQuad(mesh, rectTransform().rect(), color(), uvRect_); }

std::string RawImage::Describe() const {
  if (!texture_) return "no texture";
  return fmt::format("texture \"{}\" {}x{}", texture_->name(), texture_->width(), texture_->height());
}

}  // namespace nk
