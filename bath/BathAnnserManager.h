// The rating after every bath ("BathAnnser"): the companion asks how relaxing it was, the
// answer (1 the best to 5) goes to the server as the bath record with the style and the bath
// time, the rewards count up in the header, and the bath top closes the bath. One answer
// sends one record; the screen leaves only once a reply has been handled.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "foundation/persist/UserInformationRepository.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class BathAnnserManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathAnnser";

  Ref<SetHeaderState> headerState;
  bool isApiEnd = false;

  void VeryGood() { Rate(BATHRELAX::VERYGOOD); }
  void Good() { Rate(BATHRELAX::GOOD); }
  void Usually() { Rate(BATHRELAX::USUALLY); }
  void Bad() { Rate(BATHRELAX::BAD); }
  void VeryBad() { Rate(BATHRELAX::VERYBAD); }
  void TalkEnd();

  void OnOpen() override;
  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;

 private:
  void Rate(BATHRELAX answer);
  Task<void> SetBathRecord();
};

}  // namespace nk
