// What the four sleep screens share ("SleepTop", "SleepMode", "SleepSupport", "SleepDark"):
// the title "sleep_support" set up once the text table holds it, the tap lock of the user
// record, the companion's lines played through the talk box by a key and the companion's
// id, the dimming overlay and the "SlideOut" way between them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "characters/HomeTalkPorts.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/menu/Menu.h"
#include "ui/widgets/UIContorller.h"

namespace nk {

class SoundManager;
struct UserInformationRepository;

class SleepMenu : public Menu {
 public:
  static constexpr std::string_view kTitleKey = "sleep_support";
  static constexpr std::string_view kTransition = "SlideOut";

  Ref<TalkBoxPort> talkManager;
  // The dimming overlay over the room, shared by the four screens.
  Ref<UIContorller> bg_contorller;

  // Starts the home voice table's loading as the screen is made.
  void Awake() override;
  Task<void> InitializeAsync() final;
  void Initialize() override;
  // A line of this screen that still plays ends with the screen, so its window never lies
  // over the next one.
  void OnClose() override;

  // The key of a line: prefix and the companion's id in plain decimal ("sleep_soon_3").
  static std::string TalkKey(std::string_view prefix, int companion);

 protected:
  // How the screen sets the title bar's buttons once the title is there.
  enum class BarBack { Home, Hidden, Unchanged };
  struct Bar {
    BarBack back = BarBack::Hidden;
    int helpPages = 0;  // 0: the help button hidden
  };
  virtual Bar TitleBar() const = 0;
  // Runs after the bar is set up (the screen's own loads).
  virtual Task<void> PrepareAsync() { co_return; }

  UserInformationRepository& user() const;
  SoundManager* Sound() const;
  // The companion's id; character 1 stands in for one that names no character.
  int Companion() const;
  // The home voice table's script of prefix + companion (empty while it loads or lacks it).
  std::string Script(std::string_view prefix) const;
  // Starts the home voice table's loading.
  void AskVoiceTable() const;
  // Plays the companion's line of prefix as a task of this screen; end runs when it ends
  // (a missing line ends at once). A screen that closes stops the line, and end does not run.
  void Say(std::string_view prefix, std::function<void()> end = {});
  void Go(std::string_view menu) const;
  template <NamedMenu M>
  void Go() const {
    Go(M::kMenuName);
  }
  void FadeOverlay(float alpha, float seconds) const;

 private:
  int talks_ = 0;
};

}  // namespace nk
