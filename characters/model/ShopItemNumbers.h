// The shop table's category and colour numbers of the item ids the models are dressed by
// (ids that come from the server). While the table loads, both read 1, as the table's own
// getters do; an id the loaded table does not hold is logged and reads as none, so no
// server value reaches past the table.
#pragma once

#include <optional>

namespace nk {

class Engine;
class ShopMasterComponent;

class ShopItemNumbers {
 public:
  explicit ShopItemNumbers(Engine& engine);

  bool loaded() const;
  // None for an id the loaded table lacks.
  std::optional<int> Category(int id) const;
  std::optional<int> Colour(int id) const;
  // The component, null when the scene has no table manager.
  ShopMasterComponent* table() const { return shop_; }

 private:
  bool Known(int id) const;
  ShopMasterComponent* shop_ = nullptr;
};

}  // namespace nk
