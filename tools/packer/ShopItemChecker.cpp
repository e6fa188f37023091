/*
 * Checks that the shop's items can be shown: each row's icon among the published pictures, and a
 * drawing for each companion who can wear the item. CheckShopItems first decides which of the two
 * checks the content is complete enough for, then goes through the rows and reports each gap
 * through fail. The file names it looks for are built from the row's numbers, so they must keep
 * step with how models and textures are named.
 */
#include "tools/packer/ShopItemChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/ShopMaster.h"

namespace nk::packer {
namespace {

namespace fs = std::filesystem;

constexpr int kCharacters = 5;
constexpr int kOutfit = 1;
constexpr int kFirstAccessory = 2, kLastAccessory = 6;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Either form will do, since a drawing may be an SVG to be rasterised or a finished PNG.
bool Drawn(const fs::path& withoutExtension) {
  return fs::exists(fs::path(withoutExtension.string() + ".svg")) || fs::exists(fs::path(withoutExtension.string() + ".png"));
}

}  // namespace

bool CheckShopItems(const fs::path& source, const std::set<std::string>& published, const ShopItemFailure& fail) {
  const fs::path file = source / "master" / "ShopMaster.csv";
  const fs::path models = source / "models";
  std::unique_ptr<ShopMaster> table;
  try {
    table = CsvTableReader::Read<ShopMaster>(ReadText(file));
  } catch (const std::exception&) {
    // The table's own check has reported it.
    return false;
  }
  // A partial content folder (tests, a table-only folder) is checked for what it holds: the
  // icons once any item icon is published, the models once every companion has one.
  const bool icons = std::any_of(published.begin(), published.end(),
                                 [](const std::string& address) { return address.starts_with("itemicon_"); });
  bool everyCompanion = fs::exists(models);
  // For companion 3 this looks for a folder whose name starts with "0301". The first companion
  // without one ends the loop and switches the model checks off for all rows.
  for (int c = 1; c <= kCharacters && everyCompanion; ++c) {
    bool any = false;
    for (const auto& entry : fs::directory_iterator(models))
      any |= entry.is_directory() && entry.path().filename().string().starts_with(fmt::format("0{}01", c));
    everyCompanion = any;
  }
  bool good = true;
  const auto problem = [&](const ShopMaster::ShopMasterData& row, const std::string& reason) {
    fail(file, fmt::format("item {} ({}): {}", row.id, row.item_name, reason));
    good = false;
  };
  for (const ShopMaster::ShopMasterData& row : table->table) {
    if (icons && !published.count(table->GetIconName(row.id)))
      problem(row, fmt::format("its icon \"{}\" is not drawn", table->GetIconName(row.id)));
    if (!everyCompanion) continue;
    std::vector<int> wearers;
    // A share of 0 means all five companions, 1 to 5 a single one. Any other value is reported and
    // leaves wearers empty, so the loop below does nothing for that row.
    if (row.share == 0) {
      for (int c = 1; c <= kCharacters; ++c) wearers.push_back(c);
    } else if (row.share >= 1 && row.share <= kCharacters) {
      wearers.push_back(row.share);
    } else {
      problem(row, fmt::format("it is for companion {}, who does not exist", row.share));
    }
    for (const int c : wearers) {
      if (row.clothes_type == kOutfit) {
        // Companion 2 and category 3 give "02010301"; with colour 4 the drawing looked for is
        // "02010301_04" inside that model's folder. Without the model the colour is not looked
        // for, so a missing model is reported once.
        const std::string model = fmt::format("0{}01{:02d}01", c, row.category_number);
        if (!fs::exists(models / model / "model.json")) {
          problem(row, fmt::format("companion {} has no model {} to wear it", c, model));
          continue;
        }
        if (!Drawn(models / model / fmt::format("{}_{:02d}", model, row.item_color)))
          problem(row, fmt::format("model {} has no colour {}", model, row.item_color));
      } else if (row.clothes_type >= kFirstAccessory && row.clothes_type <= kLastAccessory) {
        // Companion 2, type 3, category 5 and colour 1 give "02_acc_tex_30501". Accessories are
        // looked for in the shared textures folder, not in a model's own. A type outside 1 to 6
        // matches neither branch and gets no drawing check.
        const std::string texture =
            fmt::format("{:02d}_acc_tex_{}{:02d}{:02d}", c, row.clothes_type, row.category_number, row.item_color);
        if (!Drawn(models / "textures" / texture)) problem(row, fmt::format("companion {} has no {}", c, texture));
      }
    }
  }
  return good;
}

}  // namespace nk::packer
