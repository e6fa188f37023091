/*
 * Keeps a label in step with its text-table key. Enabling, a key change and the table's installed
 * event all lead to UpdateText, which resolves the key through TextOf and passes the result to
 * Show.
 */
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

void Localize::UpdateText() { Show(TextOf(engine(), key)); }

void Localize::OnEnable() {
  // The connected() test prevents a second subscription. OnDisable drops the connection, so table
  // changes go unseen while disabled; the UpdateText below catches up on them.
  if (DataTableManager* manager = DataTableManager::InScene(engine()); manager && !textTable_.connected())
    textTable_ = manager->TableText().installed.Connect([this] { UpdateText(); });
  UpdateText();
}

std::string Localize::TextOf(Engine& engine, std::string_view key) {
  DataTableManager* manager = DataTableManager::InScene(engine);
  if (!manager) {
    Log::Warning("Localize \"{}\": no DataTableManager in the scene", key);
    return {};
  }
  // Starts empty and is filled only when the key is found, so a missing key or a caught table
  // error returns the empty text.
  std::string text;
  try {
    manager->TableText().Get([&](TableText& table) {
      if (table.ContainsKey(key)) {
        text = table.GetText(key);
        return;
      }
      Log::Warning("TableText key not found : {}", key);
    });
  } catch (const MasterDataError&) {
    // The text table's failure is logged where it happened.
  }
  return text;
}

void Localize::Show(std::string text) {
  // Stored before the label is looked up, so shownText() is right even on an object without a Text
  // component.
  shownText_ = std::move(text);
  if (Text* label = GetComponent<Text>()) label->SetText(shownText_);
}

}  // namespace nk
