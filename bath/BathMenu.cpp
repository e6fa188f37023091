/*
 * Carries the common life of a bath screen: prepare, set up the title bar, speak, clean up on
 * closing. Derived screens supply the bar and their own preparation, and reach the record, the
 * voice table and the next menu through the helpers here. Most helpers look their manager up in
 * the scene at each call and do nothing when it is absent; the user record is the exception and is
 * required.
 */
#include "bath/BathMenu.h"

#include "bath/BathReward.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

Task<void> BathMenu::InitializeAsync() {
  co_await PrepareAsync();
  const Bar bar = TitleBar();
  // Without the key the coroutine ends here and the buttons stay as they were.
  if (!co_await TextTableHasKey(engine(), bar.title)) co_return;
  if (bar.needsSupport && !co_await TextTableHasKey(engine(), "bath_support")) co_return;
  NavigationBarManager* nav = NavigationBarManager::InScene(engine());
  if (!nav) co_return;
  if (bar.back) {
    nav->BackButton(WhileAlive(this, bar.back));
  } else {
    // The bar is shared between screens, so an unused button is switched off explicitly; otherwise
    // the previous screen's would remain.
    nav->InvalidBackButton();
  }
  if (bar.help.empty()) {
    nav->InvalidHelpButton();
  } else {
    nav->HelpButton(std::string(bar.help), bar.helpPages);
  }
}

void BathMenu::Initialize() {
  if (NavigationBarManager* nav = NavigationBarManager::InScene(engine())) nav->Open(std::string(TitleBar().title));
}

UserInformationRepository& BathMenu::user() const {
  UserInformationRepository* found = RepositoryManager::UserOf(engine());
  NK_ASSERT(found, "the bath's screens live in a scene with the repositories");
  return *found;
}

int BathMenu::Companion() const { return UserStatusManager::Of(engine()).character_id; }

std::string BathMenu::Script(std::string_view key) const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  return tables ? tables->HomeVoiceText().VoiceText(key) : std::string();
}

// The script is dropped; asking early gives the table time to load before the first line is due.
void BathMenu::AskVoiceTable() const { (void)Script({}); }

void BathMenu::Say(const std::string& key, std::function<void()> end) {
  if (!talkManager) {
    Log::Warning("{}: no talk box for '{}'", gameObject().name(), key);
    return;
  }
  const int talk = ++talks_;
  StartTask(talkManager->TalkPlay(Script(key),
                                  [this, talk, end = std::move(end)] {
                                    if (talk == talks_) talks_ = 0;
                                    if (end) end();
                                  }),
            "BathMenu.Say");
}

void BathMenu::OnClose() {
  // Zero means no line of this screen is playing, so the shared talk box is left alone.
  if (talks_ == 0 || !talkManager) return;
  talks_ = 0;
  talkManager->TalkStop();
}

void BathMenu::Go(std::string_view menu, std::string_view transition) const {
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(menu, transition);
}

void BathMenu::MoveModelOut() {
  if (!modelController) return;
  modelController->movePoint = MovePoint::MenuOutLeft;
  modelController->ModelMoveOut(0.5f, MovePoint::MenuOutLeft);
}

// The name, header and handled are used again after the wait and must outlive the request; url and
// body are owned by the coroutine. Clearing handled first leaves it false on every early exit.
Task<bool> BathMenu::PostReward(std::string_view name, std::string url, HttpAccess::Json body, SetHeaderState* header,
                                bool& handled) {
  handled = false;
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return false;
  Log::Info("{} start", name);
  const ServerReply<nlohmann::json> reply = co_await access->Call(
      std::move(url), std::move(body), {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  if (!reply) co_return false;
  PassBathGains(engine(), header, *reply);
  handled = true;
  Log::Info("{} end", name);
  co_return true;
}

std::function<void()> BathMenu::BackTo(std::string_view menu, std::string_view transition) {
  // The lambda keeps views, not copies, of both names, so they must outlive the button; constants
  // such as kMenuName do.
  return [this, menu, transition] { Go(menu, transition); };
}

}  // namespace nk
