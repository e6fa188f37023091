#include "foundation/master/Localize.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/TableTextComponent.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

void Localize::UpdateKey(std::string newKey) {
  key = std::move(newKey);
  UpdateText();
}

void Localize::UpdateText() {
  DataTableManager* manager = DataTableManager::Instance();
  if (!manager) {
    Log::Warning("Localize \"{}\": no DataTableManager in the scene", key);
    Show({});
    return;
  }
  try {
    manager->TableText().Get([this](TableText& table) {
      if (table.ContainsKey(key)) {
        Show(table.GetText(key));
        return;
      }
      Show({});
      Log::Warning("TableText key not found : {}", key);
    });
  } catch (const MasterDataError&) {
    Show({});  // the text table's failure is logged where it happened
  }
}

void Localize::Show(std::string text) {
  shownText_ = std::move(text);
  if (Text* label = GetComponent<Text>()) label->SetText(shownText_);
}

}  // namespace nk
