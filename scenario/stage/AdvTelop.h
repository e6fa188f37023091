// The story stage's caption: a line of text in a window of its own that comes in and goes
// out by the animation states "FadeInTelop" and "FadeOutTelop", over a cover that keeps the
// window parts behind it quiet. While it moves, AdvDefine::IS_ANIMATION_FADE is set, and
// the interpreter neither reads on nor turns the page. A shown caption stays until it is
// taken out; the display time of its command is not used.
#pragma once

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class AdvTelop final : public Component {
 public:
  static constexpr const char* FADE_IN_STATE_NAME = "FadeInTelop";
  static constexpr const char* FADE_OUT_STATE_NAME = "FadeOutTelop";
  // The length of each of the two states, and the time a caption rests before the story
  // reads on.
  static constexpr float kStateSeconds = 0.4f;
  static constexpr float kRestSeconds = 0.75f;

  // The machine's states: "Hidden" (rest) -> "FadeInTelop" -> "Shown" -> "FadeOutTelop"
  // -> "Hidden".
  static std::shared_ptr<const AnimatorController> Controller();

  Ref<Animator> advTelopAnimator;
  Ref<GameObject> telopWindow;
  Ref<Text> telopText;
  Ref<Image> exclusionImage;

  Task<void> OnTelopFadeIn(std::string message, float displayTime);
  Task<void> OnTelopFadeOut();
  Task<void> TelopFadeAnimation(std::string stateName);

  bool shown() const { return telopWindow && telopWindow->activeSelf(); }

 protected:
  void Awake() override;
  // The window's alpha follows the machine's state.
  void Update() override;
};

}  // namespace nk
