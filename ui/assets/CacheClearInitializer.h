// The initializer of the "CacheClear" scene: one frame after the scene starts it empties
// the sound manager's clip cache, and once what was loaded is released it clears the
// cache of downloaded assets and marks itself complete. WaitComplete, started when the
// scene has been shown, then says what was done and changes to "Title", whose start-up
// flow finds the downloaded assets gone. A clearing that failed says so and waits for the
// user's tap on the button before going on.
#pragma once

#include <string_view>

#include "foundation/master/Localize.h"
#include "foundation/scene/SceneInitializer.h"
#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class CacheClearInitializer final : public SceneInitializer {
 public:
  // The message's text keys: while clearing, once cleared, and after a failure.
  static constexpr std::string_view kClearingKey = "cache_clear_running";
  static constexpr std::string_view kClearedKey = "cache_clear_message";
  static constexpr std::string_view kFailedKey = "cache_clear_failed";
  // How long the result shows before the title.
  static constexpr float kResultSeconds = 1.5f;

  bool isComplete = false;
  // Set with isComplete: some of the downloaded files are still there.
  bool failed = false;
  // Set in the scene: the message, and the button that leads on after a failure (shown
  // only then).
  Ref<Localize> message;
  Ref<Button> goOn;

  // Waits for the end of the frame, then for isComplete, then shows the result and changes
  // to "Title" (after a failure, once the button was tapped).
  void WaitComplete();

  Task<void> InitializeCoroutine() override;

 private:
  Task<void> ClearCache();
  Task<void> WaitCompleteAsync();
  void Say(std::string_view key);

  bool goOnTapped_ = false;
};

}  // namespace nk
