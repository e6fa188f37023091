// What the bath's screens share: the title bar they set up once the text table holds their
// title key (and "bath_support"), the tap lock of the user record, the companion who speaks
// their lines through the talk box and stands beside them, and their way to the next screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "characters/HomeTalkPorts.h"
#include "characters/MenuModelController.h"
#include "foundation/server/HttpAccess.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/menu/Menu.h"

namespace nk {

struct UserInformationRepository;

class SetHeaderState;

class BathMenu : public Menu {
 public:
  Ref<MenuModelController> modelController;
  Ref<TalkBoxPort> talkManager;

  Task<void> InitializeAsync() override;
  void Initialize() override;
  // A line of this screen that still plays ends with the screen, so its window never lies
  // over the next one.
  void OnClose() override;

 protected:
  // The title bar of the screen: its title key; whether "bath_support" must be in the table
  // too; the back button (none: hidden); the help pages (none: hidden).
  struct Bar {
    std::string_view title;
    bool needsSupport = true;
    std::function<void()> back;
    std::string_view help;
    int helpPages = 0;
  };
  virtual Bar TitleBar() = 0;
  // Runs before the bar is set up (loads of the screen's own).
  virtual Task<void> PrepareAsync() { co_return; }

  UserInformationRepository& user() const;
  int Companion() const;
  // The home voice table's script of key (empty while it loads or lacks the key).
  std::string Script(std::string_view key) const;
  // Starts the home voice table's loading.
  void AskVoiceTable() const;
  // Plays the line of key through the talk box as a task of this screen: a screen that
  // closes stops the wait, so end does not run then.
  void Say(const std::string& key, std::function<void()> end = {});
  void Go(std::string_view menu, std::string_view transition = "SlideOut") const;
  // The companion moves off screen to the left in 0.5 s.
  void MoveModelOut();
  // A reward request of the bath: posts body to url and passes the reply's gains to header by
  // the rewards' rule (each total above the status). True, with handled set, once a reply
  // has been handled, after whatever re-sends the client's retry dialog takes; false when
  // the call came to an end without one (a failure is also a log line here).
  Task<bool> PostReward(std::string_view name, std::string url, HttpAccess::Json body, SetHeaderState* header,
                        bool& handled);
  // Back to the screen's named destination, with the bar's click.
  std::function<void()> BackTo(std::string_view menu, std::string_view transition = "SlideOut");
  template <NamedMenu M>
  void Go(std::string_view transition = "SlideOut") const {
    Go(M::kMenuName, transition);
  }
  template <NamedMenu M>
  std::function<void()> BackTo(std::string_view transition = "SlideOut") {
    return BackTo(M::kMenuName, transition);
  }

 private:
  int talks_ = 0;
};

}  // namespace nk
