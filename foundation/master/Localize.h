// Binds a UI text to a text-table key: when enabled, whenever the key changes and whenever
// a new text table is installed (a download brought one), the text shows the key's value
// from the text table (format holes as they stand), or the empty text with the warning
// "TableText key not found : <key>".
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class Localize : public Component {
 public:
  std::string key;

  void UpdateKey(std::string newKey);
  void UpdateText();
  // The key's value as a Localize would show it: the empty text (with the warning) for a
  // missing key, a missing text table or no DataTableManager in the engine.
  static std::string TextOf(Engine& engine, std::string_view key);
  const std::string& shownText() const { return shownText_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { textTable_.Disconnect(); }

 private:
  void Show(std::string text);

  std::string shownText_;
  Connection textTable_;
};

}  // namespace nk
