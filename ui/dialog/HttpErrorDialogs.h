// The server client's failures as the generic dialogs of the scene's dialog manager:
// "NetworkErrorDialog" with its retry, "AuthenticationErrorDialog", the account-lock message
// in "OKDialog" (its button closes the top dialog), "MaintenanceDialog" and
// "AppVersionCheckDialog", and a failed save in "OKDialog". A scene without a dialog manager logs the dialog it could not open.
#pragma once

#include "foundation/server/HttpErrorPresenter.h"

namespace nk {

class Engine;

class HttpErrorDialogs final : public HttpErrorPresenter {
 public:
  // The dialogs of the engine's scene.
  explicit HttpErrorDialogs(Engine& engine) : engine_(engine) {}

  void ShowNetworkError(const std::string& title, const std::string& message, std::function<void()> retry) override;
  void ShowAuthenticationError() override;
  void ShowAccountLock(const std::string& message) override;
  void ShowMaintenance() override;
  void ShowAppVersion() override;
  void ShowSaveError(const std::string& title, const std::string& message) override;

 private:
  Engine& engine_;
};

}  // namespace nk
