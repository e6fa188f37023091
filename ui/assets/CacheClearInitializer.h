// The initializer of the "CacheClear" scene: one frame after the scene starts it empties
// the sound manager's clip cache, and once what was loaded is released it clears the
// cache of downloaded assets and marks itself complete. WaitComplete, started when the
// scene has been shown, then changes to "Title", whose start-up flow finds the downloaded
// assets gone.
#pragma once

#include "foundation/scene/SceneInitializer.h"
#include "platform/core/Task.h"

namespace nk {

class CacheClearInitializer final : public SceneInitializer {
 public:
  bool isComplete = false;

  // Waits for the end of the frame, then for isComplete, then changes to "Title".
  void WaitComplete();

  Task<void> InitializeCoroutine() override;

 private:
  Task<void> ClearCache();
  Task<void> WaitCompleteAsync();
};

}  // namespace nk
