// The incoming call of the idle talk, on the call button: "Open" rings it, "Close" stills
// it; answering an offered call plays one of the companion's sixteen call talks in the call
// window (each once before any repeats) and ends the call.
#pragma once

#include <vector>

#include "characters/HomeTalkPorts.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class CharaCommunication;
class LeavingController;

class IncomingController final : public Component {
 public:
  static constexpr int kCalls = 16;

  Ref<LeavingController> leavingController;
  Ref<TalkBoxPort> talkManager;
  Ref<GameObject> callWindow;
  Ref<CharaCommunication> communication;
  // The button's animation state machine; without one the button shows while it rings.
  Ref<Animator> callAnim;
  int random = 0;
  std::vector<int> randomNumber;

  void IncomingStart();
  void IncomingEnd();
  // The call button's tap.
  void Response();
  void TalkEnd();

 private:
  void Ring(bool ringing);
};

// The leaving voice of the idle talk: plays once it is due, unless an alarm call is under
// way (then it waits for the call's end).
class LeavingVoiceController final : public Component {
 public:
  Ref<TalkBoxPort> talkManager;
  Ref<LeavingController> leavingController;
  Ref<CharaCommunication> communication;

  void LevingVoicePlayer();
  void TalkEnd();

 protected:
  void Update() override { LevingVoicePlayer(); }
};

}  // namespace nk
