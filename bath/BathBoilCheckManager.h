// The tub filling's check screen ("BathBoilCheck"): reports the filled tub to the server
// (set_fill_bath_timer.php), counts its reward up in the status header, and offers a slow
// bath, a quick bath (both on to the bath timer with their remembered times) or the bath
// top. The buttons do not wait for the reply.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "foundation/persist/UserInformationRepository.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class BathBoilCheckManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathBoilCheck";

  Ref<SetHeaderState> headerState;

  void LoadBathSlowly();
  void LoadBathAlmost();
  void LoadBathNothing();
  void TalkEnd();

  void OnOpen() override;
  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;

 private:
  Task<void> Set_Fill_Bath_Timer();
  void Bath(BATHSTYLE style, int seconds);
};

}  // namespace nk
