/*
 * Brings up the master tables in a fixed order: the key and IV, the asset catalog, the manager,
 * and last a Load on every table. The cipher and the catalog come first so that they are set up
 * before any table is requested.
 */
#include "foundation/master/MasterTableStartup.h"

#include "foundation/master/DataTableBase.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/settings/AppSettings.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
DataTableManager& StartMasterTables(Engine& engine, const AppSettings& settings) {
  Encryption::Of(engine).SetKey(settings.dataKey, settings.dataIv);
  // An empty contentFolder setting selects the catalog's default folder.
  const std::filesystem::path folder =
      settings.contentFolder.empty() ? AssetCatalog::DefaultFolder() : std::filesystem::path(settings.contentFolder);
  // Only AssetCatalogError is absorbed; startup then goes on, and the manager is still created and
  // returned.
  try {
    AssetCatalog::Of(engine).Open(folder);
  } catch (const AssetCatalogError& e) {
    Log::Error("The asset catalog in {} was not opened: {}", folder.string(), e.what());
  }

  // The lambda holds the engine by reference, so the engine must outlive every use of it. A
  // missing built-in file is reported by throwing, since there are no bytes to return.
  DataTableManager& manager = DataTableManager::Create(engine.scenes().persistent(), [&engine] {
    auto file = BuiltinResources::Of(engine).Load(MasterTableAddresses::kTextTableResource);
    if (!file) throw MasterDataError("the built-in file is missing");
    return std::move(file->bytes);
  });
  // The text table loads at once; the others end in the next frames.
  for (DataTableBase* table : manager.AllTables()) table->Load();
  return manager;
}

}  // namespace nk
