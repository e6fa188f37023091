#include "foundation/master/TableTextComponent.h"

namespace nk {

void TableTextComponent::Get(LoadCallback load) {
  if (!table) Load();
  if (!table) throw MasterDataError("the text table was not loaded: " + lastError());
  if (load) load(*table);
}

void TableTextComponent::Load() {
  if (table) return;
  try {
    if (!tableDataAsset) throw MasterDataError("no built-in file is set");
    std::unique_ptr<TableText> parsed = ParseData(tableDataAsset());
    table = std::move(parsed);
    ClearFailure();
    installed.Invoke();
  } catch (const std::exception& e) {
    ReportFailure(e.what());
  }
}

}  // namespace nk
