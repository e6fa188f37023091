// The cache of assets loaded from the built-in resources by path. A request names a folder
// and an asset, or a full path, with a level; the asset is loaded once, kept under its file
// name (the path's last "/" part, folders not counted) and handed to every later request
// for that name, whatever its folder. An entry is made when its load begins, so a second
// request finds it and waits for it. Levels tag entries so that a group can be dropped
// together; dropping only forgets an entry, and the asset lives on while someone holds it.
// A scene-wide singleton, main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/ResourceLoader.h"
#include "foundation/assets/ResourcesWork.h"
#include "foundation/scene/Singleton.h"
#include "platform/core/Task.h"

namespace nk {

class ResourcesManager final : public Singleton<ResourcesManager> {
 public:
  static constexpr int EMPTY = -1;
  template <class T>
  using Loaded = std::function<void(std::shared_ptr<const T>)>;

  // The entries in the order their requests began.
  std::vector<std::shared_ptr<ResourcesWork>> loadList;

  // The path of an asset in a folder: the folder itself when its last part already holds
  // the asset's name, else folder + "/" + name.
  static std::string PathOf(std::string_view bundleName, std::string_view assetName);
  // The last "/" part of a path.
  static std::string_view FileNameOf(std::string_view path);

  // Loads assetName from the folder bundleName (see PathOf), then ends with the cached
  // asset of assetName's file name; none when there is none.
  template <class T>
  Task<std::shared_ptr<const T>> LoadAsync(std::string bundleName, std::string assetName, int level,
                                           Loaded<T> loadedCallBack = {});
  // Loads one asset by its full path, or waits for the load of its name that runs.
  template <class T>
  Task<std::shared_ptr<const T>> LoadAsync(std::string path, int level, Loaded<T> loadedCallBack = {});
  // The same at once, without waiting frames. None when the cached asset is not a T.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path, int level);

  template <class T>
  std::shared_ptr<const T> GetAsset(int index) const;
  template <class T>
  std::shared_ptr<const T> GetAsset(std::string_view name, std::string_view subAssetName) const {
    return GetAsset<T>(SearchIndex(name, subAssetName));
  }
  // The index of the first entry for name's file name and the sub-asset name, or EMPTY.
  int SearchIndex(std::string_view name, std::string_view subAssetName) const;
  int GetLoadListCount() const { return static_cast<int>(loadList.size()); }
  void AddData(std::shared_ptr<ResourcesWork> work) { loadList.push_back(std::move(work)); }

  // Remove the entries that hold an asset at exactly this level / below it; entries still
  // loading stay.
  void UnloadLevel(int level);
  void UnloadUnderLevel(int level);
  void AllUnload() { loadList.clear(); }
  void UnloadAsset(std::string_view assetName, std::string_view subAssetName);
  void UnloadAsset(int idx);

  // Requests finished through the folder-and-name load and Load.
  int GetLoadResCount() const { return loadResCount; }
  void ClearLoadResCount() { loadResCount = 0; }

 private:
  // The cached asset of name, also given to the callback; none (and no call) when the
  // cache holds no entry for it.
  template <class T>
  std::shared_ptr<const T> HandOver(std::string_view name, const Loaded<T>& loadedCallBack) const;

  int loadResCount = 0;
};

template <class T>
Task<std::shared_ptr<const T>> ResourcesManager::LoadAsync(std::string bundleName, std::string assetName, int level,
                                                           Loaded<T> loadedCallBack) {
  co_await LoadAsync<T>(PathOf(bundleName, assetName), level);
  ++loadResCount;
  co_return HandOver(assetName, loadedCallBack);
}

template <class T>
Task<std::shared_ptr<const T>> ResourcesManager::LoadAsync(std::string path, int level, Loaded<T> loadedCallBack) {
  Engine& engine = this->engine();
  const std::string name(FileNameOf(path));
  if (const int index = SearchIndex(name, ""); index != EMPTY) {
    const std::shared_ptr<ResourcesWork> pending = loadList[static_cast<std::size_t>(index)];
    if (!pending->loaded) co_await Until([pending] { return pending->loaded; });
  } else {
    auto work = std::make_shared<ResourcesWork>();
    work->SetInfo(name, "", level, "");
    loadList.push_back(work);
    std::shared_ptr<const T> asset = co_await LoadResourceAsync<T>(engine, path);
    // Marked ended also without an asset, so a request waiting for it goes on.
    work->SetData(std::move(asset));
    if (!work->data) std::erase(loadList, work);
  }
  co_return HandOver(name, loadedCallBack);
}

template <class T>
std::shared_ptr<const T> ResourcesManager::HandOver(std::string_view name, const Loaded<T>& loadedCallBack) const {
  const int index = SearchIndex(name, "");
  if (index == EMPTY) return nullptr;
  std::shared_ptr<const T> asset = GetAsset<T>(index);
  if (loadedCallBack) loadedCallBack(asset);
  return asset;
}

template <class T>
std::shared_ptr<const T> ResourcesManager::Load(std::string_view path, int level) {
  const std::string_view name = FileNameOf(path);
  if (const int index = SearchIndex(name, ""); index != EMPTY) {
    ++loadResCount;
    return GetAsset<T>(index);
  }
  std::shared_ptr<const T> asset = LoadResource<T>(engine(), path);
  if (asset) {
    auto work = std::make_shared<ResourcesWork>();
    work->SetInfo(std::string(name), "", level, "");
    work->SetData(asset);
    loadList.push_back(std::move(work));
  }
  ++loadResCount;
  return asset;
}

template <class T>
std::shared_ptr<const T> ResourcesManager::GetAsset(int index) const {
  if (index < 0 || index >= GetLoadListCount()) return nullptr;
  return loadList[static_cast<std::size_t>(index)]->As<T>();
}

}  // namespace nk
