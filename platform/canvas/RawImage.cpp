/*
 * Puts a texture on the object's rectangle as one quad, with the colour and the UV rectangle
 * passed on to it.
 */
#include "platform/canvas/RawImage.h"

#include <fmt/format.h>

namespace nk {

void RawImage::SetTexture(TexturePtr texture) { SetMeshField(texture_, std::move(texture)); }

void RawImage::SetUvRect(Rect uv) { SetMeshField(uvRect_, uv); }

void RawImage::SetNativeSize() {
  // Only the part inside the UV rectangle counts: a 200x100 texture with a UV width of 0.5 asks
  // for 100x100.
  if (texture_) ApplyNativeSize(Vec2(texture_->width() * uvRect_.width, texture_->height() * uvRect_.height));
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) { AddRectQuad(mesh, rectTransform().rect(), color(), uvRect_); }

std::string RawImage::Describe() const {
  if (!texture_) return "no texture";
  return fmt::format("texture \"{}\" {}x{}", texture_->name(), texture_->width(), texture_->height());
}

}  // namespace nk
