#include "title_home/title/TakeOverFlow.h"

#include <array>
#include <memory>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "title_home/title/AccountRequest.h"
#include "title_home/title/TakeOverInputDialog.h"
#include "title_home/title/TitleMain.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

// The password a registration after the take-over sends.
enum class Password {
  New,    // a new one
  Saved,  // the saved one, or a new one when none is saved
};
// What follows when the member has no account to take over (verified 0).
enum class Unverified {
  Register,          // a registration for the member, then its message
  MessageThenTitle,  // no registration; the message's OK closes every dialog and taps the title
  MessageOnly,       // no registration; the message only
};
// What the OK of the message after a registration does besides closing it.
enum class AfterRegistered {
  Nothing,
  ToTitleScene,  // the music fades out and the title scene loads again
};

struct Row {
  TakeOverCaller caller;
  // The text key of the titles of the row's messages; the confirmation's is always
  // kConfirmTitleKey.
  std::string_view titleKey;
  Password password;
  // After "yes" to the confirmation and the registration.
  std::string_view verifiedMessageKey;
  AfterRegistered afterRegistered;
  Unverified unverified;
  std::string_view unverifiedMessageKey;
};

constexpr std::string_view kConfirmTitleKey = "help_take_over";
constexpr std::string_view kConfirmKey = "take_over_confirm";
constexpr float kMusicFadeSeconds = 0.2f;

constexpr std::array<Row, 4> kRows = {{
    {TakeOverCaller::TitleSequence, "help_take_over", Password::New, "take_over_complete", AfterRegistered::Nothing,
     Unverified::Register, "take_over_registration_complete"},
    {TakeOverCaller::TitleMenu, "help_take_over", Password::Saved, "take_over_complete", AfterRegistered::Nothing,
     Unverified::Register, "take_over_registration_complete"},
    {TakeOverCaller::TitleMenuWithAccount, "help_take_over", Password::Saved, "take_over_complete",
     AfterRegistered::Nothing, Unverified::MessageThenTitle, "take_over_registration_complete"},
    {TakeOverCaller::OptionsMenu, "take_over", Password::Saved, "take_over_complete_title",
     AfterRegistered::ToTitleScene, Unverified::MessageOnly, "take_over_registration_complete"},
}};

const Row& RowOf(TakeOverCaller caller) {
  for (const Row& row : kRows)
    if (row.caller == caller) return row;
  NK_ASSERT(false, "a take-over caller without its row");
  return kRows[0];
}

std::string TextOf(Engine& engine, std::string_view key) { return Localize::TextOf(engine, key); }

// One take-over under way: what its callbacks share.
struct Run {
  Engine& engine;
  const Row& row;
  std::function<void()> onEnded;

  UIDialogManager* dialogs() const { return UIDialogManager::InScene(engine); }

  void End() const {
    if (onEnded) onEnded();
  }

  void Message(std::string_view messageKey, std::function<void()> afterOk) const {
    UIDialogManager* manager = dialogs();
    if (!manager) return;
    manager->Open<OKDialog>({.title = TextOf(engine, row.titleKey),
                             .message = TextOf(engine, messageKey),
                             .onButtonClick = std::move(afterOk)});
  }

  // Closes the message; the caller's own ending follows.
  std::function<void()> CloseThen(std::function<void()> then) const {
    return [this_ = *this, then = std::move(then)] {
      if (UIDialogManager* manager = this_.dialogs()) manager->Close();
      if (then) then();
    };
  }

  void Register(const std::string& migrationToken, std::string_view messageKey, AfterRegistered after) const {
    const UserInformationRepository* user = RepositoryManager::UserOf(engine);
    HttpAccess* access = HttpAccess::InScene(engine);
    if (!user || !access) return;
    const std::string& saved = user->Password;
    const std::string password = row.password == Password::Saved && !saved.empty()
                                     ? saved
                                     : TitleMain::GenerateRandomPassword(AccountRequest::kPasswordLength,
                                                                         AccountRequest::PWS_CHARS);
    access->Post(Constants::Http::Of(engine).API_REGISTRATION, AccountRequest::Registration(password, migrationToken),
                 [run = *this, password, messageKey, after](const nlohmann::json& reply) {
                   run.Registered(reply, password, messageKey, after);
                 });
  }

  void Registered(const nlohmann::json& reply, const std::string& password, std::string_view messageKey,
                  AfterRegistered after) const {
    RepositoryManager* repositories = RepositoryManager::InScene(engine);
    if (!repositories) return;
    // A registration that gave no account, or could not be saved, ends the take-over for the
    // caller, as a cancel does: the title asks again.
    try {
      if (!AccountRequest::SaveRegistration(reply, password, *repositories)) return End();
    } catch (const FileWriteError&) {
      End();
      throw;
    }
    Message(messageKey, CloseThen([run = *this, after] {
              if (after == AfterRegistered::ToTitleScene) {
                if (SoundManager* sound = SoundManager::InScene(run.engine)) sound->StopBgm(BgmStop::FadeOut, kMusicFadeSeconds);
                ChangeScene(run.engine, SceneId::Title);
              }
              run.End();
            }));
  }

  void Verified(std::int64_t verified, const std::string& migrationToken) const {
    if (verified != 0) {
      UIDialogManager* manager = dialogs();
      if (!manager) return;
      manager->Open<ConfirmDialog>(ConfirmDialog::kImportantDialogName,
                                   {.title = TextOf(engine, kConfirmTitleKey),
                                    .message = TextOf(engine, kConfirmKey),
                                    .onButtonClick = [run = *this, migrationToken](bool yes) {
                                      if (UIDialogManager* dialogs = run.dialogs()) dialogs->Close();
                                      if (!yes) return run.End();
                                      run.Register(migrationToken, run.row.verifiedMessageKey, run.row.afterRegistered);
                                    }});
      return;
    }
    switch (row.unverified) {
      case Unverified::Register:
        Register(migrationToken, row.unverifiedMessageKey, AfterRegistered::Nothing);
        return;
      case Unverified::MessageThenTitle:
        Message(row.unverifiedMessageKey, [run = *this] {
          if (UIDialogManager* manager = run.dialogs()) manager->CloseAll();
          MenuManager* menus = MenuManager::InScene(run.engine);
          auto* title = menus ? dynamic_cast<TitleMain*>(menus->FindMenu(TitleMain::kMenuName)) : nullptr;
          if (title) title->OnTapTitle();
          run.End();
        });
        return;
      case Unverified::MessageOnly:
        Message(row.unverifiedMessageKey, CloseThen([run = *this] { run.End(); }));
        return;
    }
  }
};

}  // namespace

void TakeOverFlow::Start(Engine& engine, TakeOverCaller caller, std::string token, std::function<void()> onEnded) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine);
  if (!dialogs) return;
  const Run run{engine, RowOf(caller), std::move(onEnded)};
  dialogs->Open<TakeOverInputDialog>(
      {.token = std::move(token),
       .callback = [run](std::int64_t verified, std::string migrationToken) { run.Verified(verified, migrationToken); },
       .cancel = [run] { run.End(); }});
}

}  // namespace nk
