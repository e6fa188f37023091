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
  UIDialogManager::OpenInScene<NetworkErrorDialog>({.title = title, .message = message, .onOk = std::move(retry)});
}

void HttpErrorDialogs::ShowAuthenticationError() { UIDialogManager::OpenInScene<AuthenticationErrorDialog>(); }

void HttpErrorDialogs::ShowAccountLock(const std::string& message) {
  UIDialogManager::OpenInScene<OKDialog>({.message = message, .onButtonClick = [] {
                                            if (UIDialogManager* manager = UIDialogManager::Instance()) manager->Close();
                                          }});
}

void HttpErrorDialogs::ShowMaintenance() { UIDialogManager::OpenInScene<MaintenanceDialog>(); }

void HttpErrorDialogs::ShowAppVersion() { UIDialogManager::OpenInScene<AppVersionCheckDialog>(); }

}  // namespace nk
