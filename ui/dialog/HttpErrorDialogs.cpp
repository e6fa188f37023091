#include "ui/dialog/HttpErrorDialogs.h"

#include "ui/ParamDict.h"
#include "ui/dialog/UIDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

void Open(std::string_view dialog, Params params = nullptr) { UIDialogManager::OpenInScene(dialog, std::move(params)); }

}  // namespace

void HttpErrorDialogs::ShowNetworkError(const std::string& title, const std::string& message,
                                        std::function<void()> retry) {
  Open("NetworkErrorDialog",
       MakeParams({{"title", title}, {"message", message}, {"on_ok", DialogCallback(std::move(retry))}}));
}

void HttpErrorDialogs::ShowAuthenticationError() { Open("AuthenticationErrorDialog"); }

void HttpErrorDialogs::ShowAccountLock(const std::string& message) {
  Open("OKDialog", MakeParams({{"message", message}, {"on_button_click", DialogCallback([] {
                                 if (UIDialogManager* manager = UIDialogManager::Instance()) manager->Close();
                               })}}));
}

void HttpErrorDialogs::ShowMaintenance() { Open("MaintenanceDialog"); }

void HttpErrorDialogs::ShowAppVersion() { Open("AppVersionCheckDialog"); }

}  // namespace nk
