// What the server client asks the screen to show when a request fails (or its reply could
// not be saved), one operation per outcome; the UI layer implements it with its dialogs. A retry passed in re-sends the
// request when the user confirms; the presenter may drop it (no dialog, no re-send).
#pragma once

#include <functional>
#include <string>

namespace nk {

class HttpErrorPresenter {
 public:
  virtual ~HttpErrorPresenter() = default;
  // "NetworkErrorDialog" with "title", "message" and "on_ok" = retry.
  virtual void ShowNetworkError(const std::string& title, const std::string& message, std::function<void()> retry) = 0;
  // "AuthenticationErrorDialog", no parameters.
  virtual void ShowAuthenticationError() = 0;
  // "OKDialog" with the message; its button closes the top dialog.
  virtual void ShowAccountLock(const std::string& message) = 0;
  // "MaintenanceDialog", no parameters.
  virtual void ShowMaintenance() = 0;
  // "AppVersionCheckDialog", no parameters.
  virtual void ShowAppVersion() = 0;
  // "OKDialog" with the title and the message; its button closes the top dialog. For what a
  // reply's handling could not save.
  virtual void ShowSaveError(const std::string& title, const std::string& message) = 0;
};

}  // namespace nk
