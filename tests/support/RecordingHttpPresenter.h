// An HttpErrorPresenter for tests: keeps what would have been shown, with its retry, in
// order, and can press the retry dialog's OK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/server/HttpErrorPresenter.h"

namespace nk::testing {

class RecordingHttpPresenter final : public HttpErrorPresenter {
 public:
  struct Shown {
    // "NetworkErrorDialog", "AuthenticationErrorDialog", "OKDialog", "MaintenanceDialog",
    // "AppVersionCheckDialog".
    std::string dialog;
    std::string title;
    std::string message;
    std::function<void()> retry;
  };

  void ShowNetworkError(const std::string& title, const std::string& message, std::function<void()> retry) override {
    shown.push_back({"NetworkErrorDialog", title, message, std::move(retry)});
  }
  void ShowAuthenticationError() override { shown.push_back({"AuthenticationErrorDialog", {}, {}, {}}); }
  void ShowAccountLock(const std::string& message) override { shown.push_back({"OKDialog", {}, message, {}}); }
  void ShowMaintenance() override { shown.push_back({"MaintenanceDialog", {}, {}, {}}); }
  void ShowAppVersion() override { shown.push_back({"AppVersionCheckDialog", {}, {}, {}}); }
  void ShowSaveError(const std::string& title, const std::string& message) override {
    shown.push_back({"OKDialog", title, message, {}});
  }

  // The names of the dialogs shown so far, in order.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> names;
    for (const Shown& s : shown) names.push_back(s.dialog);
    return names;
  }
  // Presses OK on the last dialog that offered a retry.
  void PressRetry() {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (!it->retry) continue;
      auto retry = std::move(it->retry);
      it->retry = nullptr;
      retry();
      return;
    }
  }

  std::vector<Shown> shown;
};

}  // namespace nk::testing
