// The talk box: the window every screen makes the companion speak in. TalkPlay shows the
// window, plays a talk script on the home model through its interpreter (AdvInstant) and
// hides the window again; the caller runs the task on its own object and keeps its own
// talking flag, since a second talk on the same box takes over the first.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "characters/HomeTalkPorts.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/talk/AdvInstant.h"

namespace nk {

class AdvTalkManager final : public TalkBoxPort {
 public:
  Ref<AdvInstant> advInstant;
  Ref<GameObject> talkWindow;
  // The message texts of the two window sets, emptied at the end of every talk.
  std::array<Ref<Text>, 2> talkText;

  // Plays text to its end, then hides the window and calls callback (when given).
  Task<void> TalkPlay(std::string text, std::function<void()> callback) override;
  Task<void> TalkPlay(std::string text) { return TalkPlay(std::move(text), {}); }
  // Ends the running talk at once: the voice stops, the model rests and the window goes, so
  // it takes no tap meant for the screen beneath; the talk's callback follows next frame.
  void TalkStop() override;
  // The same talk as a task of the talk box itself.
  void Func_Colutin(std::string text, std::function<void()> callback);

 protected:
  // The window stays hidden until a talk plays.
  void Start() override;

 private:
  void CloseWindow();

  bool started_ = false;
};

}  // namespace nk
