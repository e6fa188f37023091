// The engine's pool of temporary render textures: a texture given back is handed out
// again for the next request of the same size, depth and format.
#pragma once

#include <vector>

#include "platform/canvas/RenderTexture.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class RenderTexturePool : public PerEngine<RenderTexturePool> {
 public:
  explicit RenderTexturePool(Engine& engine);

  // Created and ready to draw into.
  RenderTexturePtr GetTemporary(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  // Giving back null or a texture twice does nothing.
  void ReleaseTemporary(const RenderTexturePtr& texture);

  int inUse() const { return static_cast<int>(inUse_.size()); }
  int idle() const { return static_cast<int>(idle_.size()); }

 private:
  std::vector<RenderTexturePtr> inUse_;
  std::vector<RenderTexturePtr> idle_;
};

}  // namespace nk
