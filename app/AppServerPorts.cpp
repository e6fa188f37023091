/*
 * Adapts objects of the current scene to the interfaces the server client calls. The adapters keep
 * nothing but the engine reference, and a call made while its object is absent is harmless: reads
 * come back as nullopt, and storing, showing or hiding does nothing. InstallServerPorts creates
 * them and hands them over together with the error dialogs.
 */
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

class UserRecordCredentials final : public ServerCredentials {
 public:
  explicit UserRecordCredentials(Engine& engine) : engine_(engine) {}
  // nullopt means that the scene has no user record. The id and password are passed on unchecked,
  // so a record with blank fields still gives an account.
  std::optional<Account> SavedAccount() override {
    UserInformationRepository* user = RepositoryManager::UserOf(engine_);
    if (!user) return std::nullopt;
    return Account{user->UserId, user->Password};
  }
  std::optional<std::string> AccessToken() override {
    UserInformationRepository* user = RepositoryManager::UserOf(engine_);
    if (!user) return std::nullopt;
    return user->AccessToken;
  }
  // Without a user record the token is dropped, and a later AccessToken call will not return it.
  void StoreAccessToken(std::string token) override {
    if (UserInformationRepository* user = RepositoryManager::UserOf(engine_)) user->AccessToken = std::move(token);
  }

 private:
  Engine& engine_;
};

class TableTextLookup final : public TextLookup {
 public:
  explicit TableTextLookup(Engine& engine) : engine_(engine) {}
  std::optional<std::string> Find(std::string_view key) override {
    DataTableManager* manager = DataTableManager::InScene(engine_);
    if (!manager) return std::nullopt;
    std::optional<std::string> text;
    try {
      // The callback writes into the local text by reference, so it has to run before Get returns.
      // A key the table lacks leaves text empty.
      manager->TableText().Get([&](TableText& table) {
        if (table.ContainsKey(key)) text = table.GetText(key);
      });
    } catch (const MasterDataError&) {
      // Logged where the table failed.
    }
    // A failed table and an unknown key look the same to the caller: both give nullopt.
    return text;
  }

 private:
  Engine& engine_;
};

class LoadIndicatorPort final : public BusyIndicator {
 public:
  explicit LoadIndicatorPort(Engine& engine) : engine_(engine) {}
  void Show() override {
    if (LoadIndicator* indicator = LoadIndicator::InScene(engine_)) indicator->Show();
  }
  void Hide() override {
    if (LoadIndicator* indicator = LoadIndicator::InScene(engine_)) indicator->Hide();
  }

 private:
  Engine& engine_;
};

}  // namespace

// Ownership of the four ports passes to ServerPorts. They hold a plain reference to the engine,
// which therefore has to outlive them.
void InstallServerPorts(Engine& engine) {
  ServerPorts& ports = ServerPorts::Of(engine);
  ports.Set(std::make_unique<HttpErrorDialogs>(engine));
  ports.Set(std::make_unique<UserRecordCredentials>(engine));
  ports.Set(std::make_unique<TableTextLookup>(engine));
  ports.Set(std::make_unique<LoadIndicatorPort>(engine));
}

}  // namespace nk
