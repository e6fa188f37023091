// The idle timer of the home screen: seconds without a touch, after which the companion
// takes the initiative (an incoming call or a leaving voice, drawn by lot). The home screen
// resets it whenever it opens; the idle talks themselves come with their own screens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class MenuDrag;

class LeavingController final : public Component {
 public:
  static constexpr float START_TIMING = 30.0f;

  std::vector<Ref<MenuDrag>> menuDrags;
  Ref<GameObject> callButton;
  float notTapTime = 0;
  int random = 0;
  bool incomingStart = false;
  bool leavingVoicePlay = false;
  bool talkDisplayFlag = false;
  std::array<std::string, 2> lotteryResult;

  bool IncomingStart() const { return incomingStart; }
  bool LeavingVoicePlay() const { return leavingVoicePlay; }
  bool TalkDisplayFlag() const { return talkDisplayFlag; }

  // Idle time 0, the lottery's entries "incoming" and "voice", the call button not tappable
  // and no call offered.
  void LeavingInit();
  // Idle time 0, no call offered and no leaving voice due.
  void ResetVariable();
};

}  // namespace nk
