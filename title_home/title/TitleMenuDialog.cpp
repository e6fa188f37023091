/*
 * Handles the title menu's buttons, which open further dialogs or start a take-over. For a
 * take-over the saved record is loaded first: with an account, a log-in fetches a token and the
 * flow starts as TitleMenuWithAccount; without an account, after a refused log-in or without a
 * token, it starts as TitleMenu. The dialog's button handlers do nothing while it is closing.
 */
#include "title_home/title/TitleMenuDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "title_home/title/AccountRequest.h"
#include "title_home/title/TakeOverFlow.h"
#include "title_home/title/TitleRelatedLinksDialog.h"
#include "title_home/title/TitleSupportDialog.h"
#include "ui/assets/CacheClearDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

using Code = Constants::ErrorCode;

void TitleMenuDialog::OnTakeOver() {
  if (IsClosing()) return;
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!repositories || !access) return;
  bool loaded = false;
  // A failed read is logged and then treated like a missing account, so the take-over stays
  // available.
  try {
    loaded = repositories->LoadUserRepository();
  } catch (const std::exception& e) {
    Log::Error("the user record could not be read: {}", e.what());
  }
  const UserInformationRepository& user = repositories->userInformationRepository;
  if (!loaded || user.UserId.empty()) return TakeOver();
  // The token of this log-in goes to the take-over only; the record keeps its own.
  access->Post(
      Constants::Http::Of(engine()).API_LOGIN, AccountRequest::Login(user),
      WhileAlive(this,
                 [this](const nlohmann::json& reply) {
                   std::string token;
                   // If the token cannot be decoded it stays empty, and TakeOver(token) then falls
                   // back to the flow without an account.
                   try {
                     ReadReplyField(reply, "token", token);
                   } catch (const ReplyDecodeError& e) {
                     Log::Error("login.php: {}", e.what());
                   }
                   TakeOver(std::move(token));
                 }),
      {},
      [takeOver = WhileAlive(this, [this] { TakeOver(); })](std::int64_t code) mutable {
        // Only the refused log-in starts a take-over here; for other codes the handler returns
        // true and starts nothing.
        if (code != Code::AUTHENTICATION_LOGIN_FAILED) return true;
        takeOver();
        return false;
      });
}

void TitleMenuDialog::TakeOver() { TakeOverFlow::Start(engine(), TakeOverCaller::TitleMenu, {}); }

void TitleMenuDialog::TakeOver(std::string token) {
  if (token.empty()) return TakeOver();
  TakeOverFlow::Start(engine(), TakeOverCaller::TitleMenuWithAccount, std::move(token));
}

void TitleMenuDialog::OnSupport() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<TitleSupportDialog>();
}

void TitleMenuDialog::OnRelatedLinkDialog() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<TitleRelatedLinksDialog>();
}

void TitleMenuDialog::OnCashClear() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<CacheClearDialog>();
}


void TitleMenuButton::OnTitleMenuDialog() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<TitleMenuDialog>();
}

}  // namespace nk
