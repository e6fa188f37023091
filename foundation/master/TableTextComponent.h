// The text table's component. Its file is built into the app (tableDataAsset) and it loads
// synchronously: Get has called back when it returns, so text lookups work from the first
// frame. A download may bring a newer file at its catalog address (tableReference), which
// then replaces it (Reload). A file that fails to decrypt or parse installs nothing; Get
// then raises MasterDataError (after logging it) and the next Get tries again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/master/DataTable.h"
#include "foundation/master/TableText.h"

namespace nk {

class TableTextComponent : public DataTable<TableText> {
 public:
  // Reads the built-in file; may throw.
  std::function<std::vector<std::uint8_t>()> tableDataAsset;

  using DataTable<TableText>::Get;
  void Get(LoadCallback load) override;
  void Load() override;
};

// Ends true when the engine's text table, once at hand, has the key; false without a
// DataTableManager. Raises MasterDataError as GetCoroutine does.
Task<bool> TextTableHasKey(Engine& engine, std::string_view key);

}  // namespace nk
