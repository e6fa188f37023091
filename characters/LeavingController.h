// The idle timer of the home screen: seconds without a touch, after which the companion
// takes the initiative, by a lottery of equal chances: an incoming call (the call button
// rings until it is answered or the next lottery) or a leaving voice. The time counts only
// on the home screen once the tutorial is done and while no talk runs; an open drawer or
// dialog holds it without resetting it; a touch resets it, except while a call or the
// leaving voice is due. The home screen resets it whenever it opens.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class CharaCommunication;
class IncomingController;
class MenuDrag;

class LeavingController final : public Component {
 public:
  static constexpr float START_TIMING = 30.0f;

  std::vector<Ref<MenuDrag>> menuDrags;
  Ref<IncomingController> incoming;
  Ref<GameObject> callButton;
  Ref<CharaCommunication> charaCommunication;
  float notTapTime = 0;
  int random = 0;
  bool incomingStart = false;
  bool leavingVoicePlay = false;
  bool talkDisplayFlag = false;
  std::array<std::string, 2> lotteryResult;
  // The lottery's draw of 0 or 1; the engine's random numbers unless a test sets it.
  std::function<int()> draw;

  bool IncomingStart() const { return incomingStart; }
  bool LeavingVoicePlay() const { return leavingVoicePlay; }
  bool TalkDisplayFlag() const { return talkDisplayFlag; }

  // Idle time 0, the lottery's entries "incoming" and "voice", the call button not tappable
  // and no call offered.
  void LeavingInit();
  // Idle time 0, no call offered and no leaving voice due.
  void ResetVariable();
  // One frame of the idle time, then of the lottery.
  void NotTapCount();
  void SetLotteryResult();
  // A side drawer is open.
  bool GetMenuState() const;
  // A dialog is on the stack.
  bool IsShowUIDialog() const;

 protected:
  void Update() override;
};

}  // namespace nk
