/*
 * Hands out render textures by moving shared pointers between a list in use and an idle list. A
 * request takes the first idle texture whose four properties all match, and otherwise makes one.
 */
#include "platform/canvas/RenderTexturePool.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace nk {

RenderTexturePool::RenderTexturePool(Engine&) {}


RenderTexturePtr RenderTexturePool::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  auto it = std::find_if(idle_.begin(), idle_.end(), [&](const RenderTexturePtr& t) {
    return t->width() == width && t->height() == height && t->depth() == depth && t->format() == format;
  });
  RenderTexturePtr texture;
  if (it != idle_.end()) {
    texture = *it;
    idle_.erase(it);
  } else {
    texture = std::make_shared<RenderTexture>(width, height, depth, format);
  }
  texture->Create();
  inUse_.push_back(texture);
  return texture;
}

void RenderTexturePool::ReleaseTemporary(const RenderTexturePtr& texture) {
  auto it = std::find(inUse_.begin(), inUse_.end(), texture);
  if (!texture || it == inUse_.end()) return;
  inUse_.erase(it);
  // The texture goes back still marked as created, and its old contents are not cleared here.
  idle_.push_back(texture);
}

}  // namespace nk
