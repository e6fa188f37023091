/*
 * Holds the slot's presenter non-null from construction on, falling back to one that turns each
 * outcome into a log warning.
 */
#include "foundation/server/HttpErrorPresenterSlot.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

class LoggingPresenter final : public HttpErrorPresenter {
 public:
  // The retry is left unnamed and dropped, so a request that fails here is not re-sent through it;
  // title and message still reach the log.
  void ShowNetworkError(const std::string& title, const std::string& message, std::function<void()>) override {
    Log::Warning("No dialogs to show NetworkErrorDialog: {}: {}", title, message);
  }
  void ShowAuthenticationError() override { Log::Warning("No dialogs to show AuthenticationErrorDialog"); }
  void ShowAccountLock(const std::string& message) override {
    Log::Warning("No dialogs to show OKDialog: {}", message);
  }
  void ShowMaintenance() override { Log::Warning("No dialogs to show MaintenanceDialog"); }
  void ShowAppVersion() override { Log::Warning("No dialogs to show AppVersionCheckDialog"); }
};

}  // namespace

HttpErrorPresenterSlot::HttpErrorPresenterSlot(Engine& /*engine*/) : presenter_(std::make_unique<LoggingPresenter>()) {}

HttpErrorPresenterSlot::~HttpErrorPresenterSlot() = default;

HttpErrorPresenterSlot& HttpErrorPresenterSlot::Of(Engine& engine) { return engine.Service<HttpErrorPresenterSlot>(); }

// Null brings the logging presenter back, so presenter() can dereference without a check. The
// replaced presenter is destroyed here, so references taken earlier from presenter() must not be
// used afterwards.
void HttpErrorPresenterSlot::Set(std::unique_ptr<HttpErrorPresenter> presenter) {
  presenter_ = presenter ? std::move(presenter) : std::make_unique<LoggingPresenter>();
}

}  // namespace nk
