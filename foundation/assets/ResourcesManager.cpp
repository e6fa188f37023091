/*
 * Searches and trims loadList, matching entries by file name and sub-asset name, so "A/icon" and
 * "B/icon" find the same one.
 */
#include "foundation/assets/ResourcesManager.h"

#include <algorithm>

namespace nk {

std::string_view ResourcesManager::FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ResourcesManager::PathOf(std::string_view bundleName, std::string_view assetName) {
  // A substring is enough: "Adv/BGSet" with "BG" stays "Adv/BGSet", while "Adv/Sound" with "BG"
  // becomes "Adv/Sound/BG".
  if (FileNameOf(bundleName).find(assetName) != std::string_view::npos) return std::string(bundleName);
  std::string path(bundleName);
  path += '/';
  path += assetName;
  return path;
}

int ResourcesManager::SearchIndex(std::string_view name, std::string_view subAssetName) const {
  const std::string_view fileName = FileNameOf(name);
  for (std::size_t i = 0; i < loadList.size(); ++i)
    if (loadList[i]->name == fileName && loadList[i]->subAssetName == subAssetName) return static_cast<int>(i);
  return EMPTY;
}

void ResourcesManager::UnloadLevel(int level) {
  std::erase_if(loadList, [level](const auto& work) { return work->data && work->level == level; });
}

void ResourcesManager::UnloadUnderLevel(int level) {
  // Strictly below: level 2 drops entries of levels 0 and 1 and keeps those of 2.
  std::erase_if(loadList, [level](const auto& work) { return work->data && work->level < level; });
}

void ResourcesManager::UnloadAsset(std::string_view assetName, std::string_view subAssetName) {
  UnloadAsset(SearchIndex(assetName, subAssetName));
}

void ResourcesManager::UnloadAsset(int idx) {
  // Also catches EMPTY from a failed search, so unloading an unknown name does nothing.
  if (idx < 0 || idx >= GetLoadListCount()) return;
  loadList.erase(loadList.begin() + idx);
}

}  // namespace nk
