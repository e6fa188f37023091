// The bath top ("BathTop"): the hub of the bath, from which the user starts a bath, the
// personalised plan, the tub filling, the bath record calendar and the trivia talk. It
// closes a bath flow when entered from the home or the rating, greets the user when no bath
// runs, watches a running timer for its end while the user is here, and asks before the
// user leaves for the home during a bath.
#pragma once

#include <string_view>
#include <vector>

#include "bath/BathMenu.h"
#include "platform/core/Clock.h"
#include "platform/canvas/Button.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class BathTopManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathTop";
  static constexpr int kGreetings = 4;
  static constexpr int kTrivia = 16;

  Ref<Button> reportButton;
  Ref<Button> privateButton;
  Ref<Button> boilButton;
  Ref<SetHeaderState> headerState;

  void LoadBathReport();
  void LoadBtahPrivate();
  void LoadBathBoil();
  void LoadBathRecord();
  void LoadBathTrivia();
  void TalkEnd();
  // The bar's back button: the question during a bath, else the home.
  void BackAction();

  void OnOpen() override;
  void OnActive() override;

  // The end check of one frame: true, with isSetting set, in the frame in which a timer that
  // runs (not paused) is seen to have gone below zero; once a bath.
  static bool TimerRanOut(UserInformationRepository& user, const Clock& clock);

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
  // The end check of a timer that runs while the user is here.
  void Update() override;

 private:
  void ResetBath();
  void Buttons(bool report, bool personal, bool boil);
};

}  // namespace nk
