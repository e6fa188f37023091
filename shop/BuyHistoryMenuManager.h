// The buy history ("BuyHistoryMenu" of the home scene, reached from the support screen):
// every costume item the user bought, newest first, with its name, the price paid and the
// date, or a note that nothing was bought yet. Fetched afresh at each opening; the rows go
// when the screen hides.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class MenuModelController;

class BuyHistoryMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "BuyHistoryMenu";
  static constexpr std::string_view kTitleKey = "buy_history";

  // One purchase.
  class BuyItems {
   public:
    BuyItems(int id, int price, DateTime buyDate) : _id(id), _price(price), _buy_date(buyDate) {}
    int GetID() const { return _id; }
    int GetPrice() const { return _price; }
    // "yyyy/MM/dd HH:mm:ss".
    std::string GetBuyDate() const;
    DateTime buyDate() const { return _buy_date; }

   private:
    int _id;
    int _price;
    DateTime _buy_date;
  };

  Ref<MenuModelController> _menuModelController;
  // Inactive; each row is a copy of it.
  Ref<GameObject> _buyItemBox;
  Ref<RectTransform> _contect;
  std::vector<Ref<GameObject>> _buyItemBoxList;
  std::vector<BuyItems> _buyItems;
  // Shown once the reply has come with no purchase.
  Ref<GameObject> _emptyNote;
  static constexpr std::string_view kEmptyText = "まだ購入したアイテムはありません。\nショップで着せ替えを選んでみてね。";

  // The purchases of a reply's "item" list, newest first; equal dates keep the reply's
  // order. A purchase that cannot be read is left out (logged).
  static std::vector<BuyItems> ReadBuyItems(const nlohmann::json& reply);

  BuyHistoryMenuManager();

  void OnOpen() override;
  void OnHide() override;

  Task<void> GetHistoryListFromAPI();
  void SetHistoryList();

 protected:
  void InitializeScreen() override;
};

}  // namespace nk
