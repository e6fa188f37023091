// A texture a camera draws into, of a chosen size, depth buffer, format, sampling and
// anti-aliasing. The headless layer holds these settings and whether the texture has been
// created; a renderer of a front-end gives it pixels. Temporary ones come from the
// engine's pool (RenderTexturePool).
#pragma once

#include "platform/canvas/Texture.h"

namespace nk {

enum class RenderTextureFormat { ARGB32, Default, Depth };

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  // 1, 2, 4 or 8 samples.
  int antiAliasing = 1;
  bool useMipMap = false;

  bool IsCreated() const { return created_; }
  void Create() { created_ = true; }
  void Release() { created_ = false; }

 private:
  int depth_;
  RenderTextureFormat format_;
  bool created_ = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace nk
