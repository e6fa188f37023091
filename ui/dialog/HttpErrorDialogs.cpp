/*
 * Opens a dialog in the engine's scene for each failure the server client reports. Texts are
 * passed on as given. The network dialog carries the caller's retry, while the account-lock and
 * save messages share a callback that closes the top dialog.
 */
#include "ui/dialog/HttpErrorDialogs.h"

#include "ui/dialog/AppVersionCheckDialog.h"
#include "ui/dialog/AuthenticationErrorDialog.h"
#include "ui/dialog/MaintenanceDialog.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void HttpErrorDialogs::ShowNetworkError(const std::string& title, const std::string& message,
                                        std::function<void()> retry) {
  UIDialogManager::OpenInScene<NetworkErrorDialog>(engine_, {.title = title, .message = message, .onOk = std::move(retry)});
}

void HttpErrorDialogs::ShowAuthenticationError() { UIDialogManager::OpenInScene<AuthenticationErrorDialog>(engine_); }

namespace {

// The button of a message: closes the top dialog.
std::function<void()> CloseTop(Engine& engine) {
  // The manager is looked up at the click and not when the callback is made, so it belongs to the
  // scene present then. The engine is held by reference and must outlive the callback.
  return [&engine] {
    if (UIDialogManager* manager = UIDialogManager::InScene(engine)) manager->Close();
  };
}

}  // namespace

void HttpErrorDialogs::ShowAccountLock(const std::string& message) {
  // No title is set here, so the dialog gets the default of its arguments.
  UIDialogManager::OpenInScene<OKDialog>(engine_, {.message = message, .onButtonClick = CloseTop(engine_)});
}

void HttpErrorDialogs::ShowSaveError(const std::string& title, const std::string& message) {
  UIDialogManager::OpenInScene<OKDialog>(engine_,
                                         {.title = title, .message = message, .onButtonClick = CloseTop(engine_)});
}

void HttpErrorDialogs::ShowMaintenance() { UIDialogManager::OpenInScene<MaintenanceDialog>(engine_); }

void HttpErrorDialogs::ShowAppVersion() { UIDialogManager::OpenInScene<AppVersionCheckDialog>(engine_); }

}  // namespace nk
