/*
 * Builds the list of shop items from comma-separated text. Each row is split into cells, the
 * numeric cells the server needs are converted, and the bonus and sale window are derived from
 * price and clothes type. Rows keep the order of the text, and one malformed row throws, so a
 * caller never gets a partial catalog.
 */
#include "tools/local_server/ShopCatalog.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace nk::localserver {
namespace {

// The columns of the table, in its order.
enum Column {
  kId,
  kItemId,
  kName,
  kPrice,
  kClothesType,
  kUnlockCharacterId,
  kUnlockCharacterIntimacy,
  kUnlockLevel,
  kUnlockScenario,
  kCategoryNumber,
  kItemColor,
  kShare,
  // Follows the last column, so it equals the number of cells a row must have, 12. A new column
  // goes before it, at its place in the table.
  kColumns
};

constexpr int kExperienceBonus = 1;
constexpr int kIntimacyBonus = 2;

// Quotes have no special meaning: each comma splits. "1,,3" gives three cells, the middle one
// empty. The cells are views and last only as long as the text behind them.
std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
    cells.push_back(line.substr(start, comma - start));
  cells.push_back(line.substr(start));
  return cells;
}

int IntCell(std::string_view cell, std::size_t lineNumber) {
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The end check refuses trailing characters such as "12a"; an empty cell, a leading space or a
  // value too large for int fails as well.
  if (error != std::errc() || end != cell.data() + cell.size())
    throw std::runtime_error(fmt::format("shop table line {}: \"{}\" is no integer", lineNumber, cell));
  return value;
}

// The operator's side of an item: paid outfits raise intimacy, other paid items experience,
// free items nothing; every item is on sale for as long as the app is.
void AddOperatorColumns(ShopCatalogItem& item) {
  // Written in the clock text's fixed-width form because OnSaleAt compares strings, where text
  // order is then time order.
  item.activeStart = "2024-01-01 00:00:00";
  item.activeEnd = "2099-12-31 23:59:59";
  if (item.price <= 0) return;
  if (item.clothesType == 1) {
    item.statusType1 = kIntimacyBonus;
    item.statusValue1 = 5;
    item.statusType2 = kExperienceBonus;
    item.statusValue2 = 2;
    return;
  }
  item.statusType1 = kExperienceBonus;
  // Paid items other than outfits end here: a background (type 0) gets 3, a head item (type 2)
  // gets 2.
  item.statusValue1 = item.clothesType == 0 ? 3 : 2;
}

}  // namespace

ShopCatalog ShopCatalog::BuiltIn() { return Parse(ShopTableCsv()); }

ShopCatalog ShopCatalog::Parse(std::string_view csv) {
  ShopCatalog catalog;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < csv.size();) {
    std::size_t end = csv.find('\n', start);
    if (end == std::string_view::npos) end = csv.size();
    std::string_view line = csv.substr(start, end - start);
    // Advanced before any continue, so skipped lines cannot stall the loop. After a last line
    // without a newline it passes the end and stops the loop.
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first line holds the headings. Skipped lines are still counted, so an error names the
    // line as an editor shows it.
    if (lineNumber == 1 || line.empty()) continue;
    const std::vector<std::string_view> cells = Cells(line);
    // Checked before any cell is indexed. The plus sign in the message turns the enumerator into
    // an int for formatting.
    if (cells.size() != kColumns)
      throw std::runtime_error(fmt::format("shop table line {}: {} columns, not {}", lineNumber, cells.size(), +kColumns));
    ShopCatalogItem item;
    item.id = IntCell(cells[kId], lineNumber);
    item.price = IntCell(cells[kPrice], lineNumber);
    item.clothesType = IntCell(cells[kClothesType], lineNumber);
    item.unlockCharacterId = IntCell(cells[kUnlockCharacterId], lineNumber);
    item.unlockCharacterIntimacy = IntCell(cells[kUnlockCharacterIntimacy], lineNumber);
    item.unlockLevel = IntCell(cells[kUnlockLevel], lineNumber);
    item.unlockScenario = IntCell(cells[kUnlockScenario], lineNumber);
    item.share = IntCell(cells[kShare], lineNumber);
    AddOperatorColumns(item);
    catalog.items_.push_back(std::move(item));
  }
  return catalog;
}

// Scans in table order, so the first of two equal ids wins. The pointer refers into this catalog
// and must not outlive it.
const ShopCatalogItem* ShopCatalog::Find(int id) const {
  for (const ShopCatalogItem& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

}  // namespace nk::localserver
