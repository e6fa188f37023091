/*
 * Loads the built-in text table on first use and offers a coroutine that tests for a key.
 */
#include "foundation/master/TableTextComponent.h"

#include "foundation/master/DataTableManager.h"

namespace nk {

void TableTextComponent::Get(LoadCallback load) {
  if (!table) Load();
  // Load reports a failure instead of throwing, so the table is tested again here.
  if (!table) throw MasterDataError("the text table was not loaded: " + lastError());
  if (load) load(*table);
}

void TableTextComponent::Load() {
  if (table) return;
  try {
    if (!tableDataAsset) throw MasterDataError("no built-in file is set");
    // Parsing into a local first leaves table null when it throws, so a later Get retries.
    std::unique_ptr<TableText> parsed = ParseData(tableDataAsset());
    table = std::move(parsed);
    ClearFailure();
    installed.Invoke();
  } catch (const std::exception& e) {
    ReportFailure(e.what());
  }
}

// key is only a view; its text must outlive the task.
Task<bool> TextTableHasKey(Engine& engine, std::string_view key) {
  DataTableManager* tables = DataTableManager::InScene(engine);
  if (!tables) co_return false;
  bool has = false;
  co_await tables->TableText().GetCoroutine([&](TableText& texts) { has = texts.ContainsKey(key); });
  co_return has;
}

}  // namespace nk
