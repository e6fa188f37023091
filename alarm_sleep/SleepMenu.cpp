/*
 * Gives a group of menus their title bar, their way to the scene's services and their spoken
 * lines. InitializeAsync sets the bar and then awaits the derived screen's PrepareAsync. Say and
 * OnClose share the counter talks_: it numbers the line now playing, 0 stands for none, and a
 * line's end counts while its number is still the current one.
 */
#include "alarm_sleep/SleepMenu.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

std::string SleepMenu::TalkKey(std::string_view prefix, int companion) {
  return std::string(prefix) + std::to_string(companion);
}

void SleepMenu::Awake() { AskVoiceTable(); }

Task<void> SleepMenu::InitializeAsync() {
  // Without the key in the text table the bar stays as it was, yet PrepareAsync below still runs.
  if (co_await TextTableHasKey(engine(), kTitleKey)) {
    if (NavigationBarManager* nav = NavigationBarManager::InScene(engine())) {
      const Bar bar = TitleBar();
      nav->ChangeTitle(std::string(kTitleKey));
      switch (bar.back) {
        case BarBack::Home: nav->BackButton(std::string(MenuManager::kHubMenuName), ""); break;
        case BarBack::Hidden: nav->InvalidBackButton(); break;
        case BarBack::Unchanged: break;
      }
      if (bar.helpPages > 0) {
        nav->HelpButton(std::string(kTitleKey), bar.helpPages);
      } else {
        nav->InvalidHelpButton();
      }
    }
  }
  co_await PrepareAsync();
}

void SleepMenu::Initialize() {
  if (NavigationBarManager* nav = NavigationBarManager::InScene(engine())) nav->Open(std::string(kTitleKey));
}

void SleepMenu::OnClose() {
  if (talks_ == 0 || !talkManager) return;
  // Zeroed before the stop: should stopping the line call its callback, the number no longer
  // matches and end does not run.
  talks_ = 0;
  talkManager->TalkStop();
}

UserInformationRepository& SleepMenu::user() const {
  UserInformationRepository* found = RepositoryManager::UserOf(engine());
  NK_ASSERT(found, "the sleep screens live in a scene with the repositories");
  return *found;
}

SoundManager* SleepMenu::Sound() const { return SoundManager::InScene(engine()); }

// Ids 1 to 5 pass; 0 or 6, say, logs a warning and becomes 1, so that Script asks for a key with
// an id in that range.
int SleepMenu::Companion() const {
  const int id = UserStatusManager::Of(engine()).character_id;
  if (id >= 1 && id <= 5) return id;
  Log::Warning("{}: companion {} is no character; character 1 speaks", gameObject().name(), id);
  return 1;
}

std::string SleepMenu::Script(std::string_view prefix) const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  return tables ? tables->HomeVoiceText().VoiceText(TalkKey(prefix, Companion())) : std::string();
}

void SleepMenu::AskVoiceTable() const {
  if (DataTableManager* tables = DataTableManager::InScene(engine())) (void)tables->HomeVoiceText().VoiceText();
}

void SleepMenu::Say(std::string_view prefix, std::function<void()> end) {
  // With no talk box end runs at once, so a button whose end changes the menu still leads on.
  if (!talkManager) {
    Log::Warning("{}: no talk box for '{}'", gameObject().name(), prefix);
    if (end) end();
    return;
  }
  const int talk = ++talks_;
  StartTask(talkManager->TalkPlay(Script(prefix),
                                  WhileAlive(this,
                                             [this, talk, end = std::move(end)] {
                                               if (talk != talks_) return;
                                               // Cleared before end runs, since end may call Say
                                               // itself; clearing afterwards would disown the line
                                               // it has just started.
                                               talks_ = 0;
                                               if (end) end();
                                             })),
            "SleepMenu.Say");
}

void SleepMenu::Go(std::string_view menu) const {
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(menu, kTransition);
}

void SleepMenu::FadeOverlay(float alpha, float seconds) const {
  if (bg_contorller) bg_contorller->ChangeAlpha(alpha, seconds);
}

}  // namespace nk
