// Checks the shop table (content/master/ShopMaster.csv) against the rest of the content, so
// that no item reaches the shop that the companions cannot wear: each item's icon among the
// published pictures, each outfit's model (and its colour's texture) for every companion it
// is for, and each accessory's texture for every companion it is for. A partial content
// folder is checked for what it holds: the icons once any item icon is published, the models
// once every companion has one.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace nk::packer {

using ShopItemFailure = std::function<void(const std::filesystem::path& file, const std::string& reason)>;

// published: the addresses of the pictures packed into the catalog; empty when none were.
// True when every item may ship; otherwise each problem went to fail.
bool CheckShopItems(const std::filesystem::path& source, const std::set<std::string>& published,
                    const ShopItemFailure& fail);

}  // namespace nk::packer
