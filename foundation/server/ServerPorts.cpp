#include "foundation/server/ServerPorts.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

class LoggingPresenter final : public HttpErrorPresenter {
 public:
  // The callback is left unnamed and is never run: the outcome ends in the log.
  void ShowNetworkError(const std::string& title, const std::string& message, std::function<void()>) override {
    Log::Warning("No dialogs to show NetworkErrorDialog: {}: {}", title, message);
  }
  void ShowAuthenticationError() override { Log::Warning("No dialogs to show AuthenticationErrorDialog"); }
  void ShowAccountLock(const std::string& message) override {
    Log::Warning("No dialogs to show OKDialog: {}", message);
  }
  void ShowMaintenance() override { Log::Warning("No dialogs to show MaintenanceDialog"); }
  void ShowAppVersion() override { Log::Warning("No dialogs to show AppVersionCheckDialog"); }
  void ShowSaveError(const std::string& title, const std::string& message) override {
    Log::Warning("No dialogs to show OKDialog: {}: {}", title, message);
  }
};

// A token handed to StoreAccessToken is dropped, so AccessToken still answers empty afterwards.
class NoAccount final : public ServerCredentials {
 public:
  std::optional<Account> SavedAccount() override { return std::nullopt; }
  std::optional<std::string> AccessToken() override { return std::nullopt; }
  void StoreAccessToken(std::string) override {}
};

class NoTexts final : public TextLookup {
 public:
  std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

class NoIndicator final : public BusyIndicator {
 public:
  void Show() override {}
  void Hide() override {}
};

// The port, or its stand-in when there is none.
template <class Port, class StandIn>
std::unique_ptr<Port> OrStandIn(std::unique_ptr<Port> port) {
  // StandIn appears in no parameter, so callers must spell out both types.
  return port ? std::move(port) : std::make_unique<StandIn>();
}

}  // namespace

ServerPorts::ServerPorts(Engine& /*engine*/)
    : presenter_(std::make_unique<LoggingPresenter>()),
      credentials_(std::make_unique<NoAccount>()),
      texts_(std::make_unique<NoTexts>()),
      indicator_(std::make_unique<NoIndicator>()) {}

ServerPorts::~ServerPorts() = default;

// The port held before is destroyed here, so a reference taken earlier from presenter() must not
// be used after this call. The same holds for the other three overloads and their accessors.
void ServerPorts::Set(std::unique_ptr<HttpErrorPresenter> presenter) {
  presenter_ = OrStandIn<HttpErrorPresenter, LoggingPresenter>(std::move(presenter));
}

void ServerPorts::Set(std::unique_ptr<ServerCredentials> credentials) {
  credentials_ = OrStandIn<ServerCredentials, NoAccount>(std::move(credentials));
}

void ServerPorts::Set(std::unique_ptr<TextLookup> texts) {
  texts_ = OrStandIn<TextLookup, NoTexts>(std::move(texts));
}

void ServerPorts::Set(std::unique_ptr<BusyIndicator> indicator) {
  indicator_ = OrStandIn<BusyIndicator, NoIndicator>(std::move(indicator));
}

}  // namespace nk
