/*
 * Labels an entry without touching its asset or loaded flag, and resets it.
 */
#include "foundation/assets/ResourcesWork.h"

namespace nk {

void ResourcesWork::SetInfo(std::string name_, std::string assetBundleName_, int level_, std::string subAssetName_) {
  name = std::move(name_);
  assetBundleName = std::move(assetBundleName_);
  level = level_;
  subAssetName = std::move(subAssetName_);
}

void ResourcesWork::ClearData() {
  data.reset();
  // Matches the default of a new entry, which holds no asset.
  dataType = typeid(void);
  level = -1;
  loaded = false;
  name.clear();
}

}  // namespace nk
