// What the server sells: the app's own shop table (content/master/ShopMaster.csv, built
// into the server) with what only the operator decides besides it: the bonus each item
// shows and its sale window. One catalog is read per request; it is small.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nk::localserver {

// The shop table's text, as the build took it.
std::string_view ShopTableCsv();

struct ShopCatalogItem {
  int id = 0;
  int price = 0;
  // 0 background, 1 outfit, 2 head, 3 face 1, 4 face 2, 5 ear, 6 neck.
  int clothesType = 0;
  int unlockCharacterId = 0;
  int unlockCharacterIntimacy = 0;
  int unlockLevel = 0;
  int unlockScenario = 0;
  // 0: every character may wear it; else the one character.
  int share = 0;
  // 1 experience, 2 intimacy, 0 none; in percent.
  int statusType1 = 0, statusValue1 = 0, statusType2 = 0, statusValue2 = 0;
  // "yyyy-MM-dd HH:mm:ss", both ends inside the window.
  std::string activeStart, activeEnd;

  bool OnSaleAt(std::string_view nowText) const { return activeStart <= nowText && nowText <= activeEnd; }
  bool Fits(int characterId) const { return share == 0 || share == characterId; }
};

class ShopCatalog {
 public:
  // The built-in table. Throws std::runtime_error for a row that does not read (the build
  // took a broken table).
  static ShopCatalog BuiltIn();
  // Throws std::runtime_error naming the line of a row that does not read.
  static ShopCatalog Parse(std::string_view csv);

  const std::vector<ShopCatalogItem>& items() const { return items_; }
  const ShopCatalogItem* Find(int id) const;

 private:
  std::vector<ShopCatalogItem> items_;
};

}  // namespace nk::localserver
