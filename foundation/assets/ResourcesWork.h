// One entry of the resources cache: the asset once loaded (of any type), whether its load
// has ended, its group level and its file name.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace nk {

struct ResourcesWork {
  std::shared_ptr<const void> data;
  std::type_index dataType = typeid(void);
  // The load has ended, with or without an asset.
  bool loaded = false;
  int level = -1;
  // The last "/" part of the path: folders are no part of the key.
  std::string name;
  std::string subAssetName;
  std::string assetBundleName;

  void SetInfo(std::string name, std::string assetBundleName, int level, std::string subAssetName);
  // Keeps a present asset; marks the load ended in every case.
  template <class T>
  void SetData(std::shared_ptr<const T> asset) {
    if (asset) {
      data = std::move(asset);
      dataType = typeid(T);
    }
    loaded = true;
  }
  // Back to a fresh entry.
  void ClearData();
  // The asset when it is a T; else none.
  template <class T>
  std::shared_ptr<const T> As() const {
    if (!data || dataType != typeid(T)) return nullptr;
    return std::static_pointer_cast<const T>(data);
  }
};

}  // namespace nk
