// A texture a camera draws into (see Camera), of a chosen size, depth buffer, format,
// sampling and anti-aliasing. The headless layer holds these settings and whether the
// texture has been created; its pixels live with the renderer that drew it last, and
// ReadPixels copies them back into memory, for saving or sharing. Until a renderer has
// drawn it, it reads as transparent. Temporary ones come from the engine's pool
// (RenderTexturePool).
#pragma once

#include <functional>
#include <memory>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Texture.h"

namespace nk {

enum class RenderTextureFormat { ARGB32, Default, Depth };

class RenderTexture : public Texture {
 public:
  using Reader = std::function<Bitmap()>;

  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  // 1, 2, 4 or 8 samples.
  int antiAliasing = 1;
  bool useMipMap = false;

  bool IsCreated() const { return created_; }
  void Create() { created_ = true; }
  void Release() { created_ = false; }

  Bitmap ReadPixels() const;
  // For renderers: who answers ReadPixels from now on, while life lasts.
  void SetReader(Reader reader, std::weak_ptr<void> life);

 private:
  int depth_;
  RenderTextureFormat format_;
  bool created_ = false;
  Reader reader_;
  std::weak_ptr<void> readerLife_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace nk
