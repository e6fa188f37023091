#include "app/AppServerPorts.h"

#include <memory>

#include "foundation/common/LoadIndicator.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/ServerPorts.h"
#include "ui/dialog/HttpErrorDialogs.h"

namespace nk {
namespace {

UserInformationRepository* UserRecord() {
  RepositoryManager* repositories = RepositoryManager::Instance();
  return repositories ? &repositories->userInformationRepository : nullptr;
}

class UserRecordCredentials final : public ServerCredentials {
 public:
  std::optional<Account> SavedAccount() override {
    UserInformationRepository* user = UserRecord();
    if (!user) return std::nullopt;
    return Account{user->UserId, user->Password};
  }
  std::optional<std::string> AccessToken() override {
    UserInformationRepository* user = UserRecord();
    if (!user) return std::nullopt;
    return user->AccessToken;
  }
  void StoreAccessToken(std::string token) override {
    if (UserInformationRepository* user = UserRecord()) user->AccessToken = std::move(token);
  }
};

class TableTextLookup final : public TextLookup {
 public:
  std::optional<std::string> Find(std::string_view key) override {
    DataTableManager* manager = DataTableManager::Instance();
    if (!manager) return std::nullopt;
    std::optional<std::string> text;
    try {
      manager->TableText().Get([&](TableText& table) {
        if (table.ContainsKey(key)) text = table.GetText(key);
      });
    } catch (const MasterDataError&) {
      // Logged where the table failed.
    }
    return text;
  }
};

class LoadIndicatorPort final : public BusyIndicator {
 public:
  void Show() override {
    if (LoadIndicator* indicator = LoadIndicator::Instance()) indicator->Show();
  }
  void Hide() override {
    if (LoadIndicator* indicator = LoadIndicator::Instance()) indicator->Hide();
  }
};

}  // namespace

void InstallServerPorts(Engine& engine) {
  ServerPorts& ports = ServerPorts::Of(engine);
  ports.Set(std::make_unique<HttpErrorDialogs>());
  ports.Set(std::make_unique<UserRecordCredentials>());
  ports.Set(std::make_unique<TableTextLookup>());
  ports.Set(std::make_unique<LoadIndicatorPort>());
}

}  // namespace nk
