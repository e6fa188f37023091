// The addressable-asset catalog, read side: which addresses exist, where their files are,
// their labels and sizes, and asynchronous loads by address. One per engine
// (AssetCatalog::Of(engine)); the app opens the packed content's catalog at start.
// A load reads the file in the next frame's posted-calls phase, checks its size against
// the catalog and ends there, on the main thread. With a download cache set, an entry
// whose file was downloaded (RemoteCatalog) is read from the cache, else from the folder;
// a cached file is also checked against the entry's SHA-256, and one damaged since its
// download is dropped (the next size check fetches it again) and the folder's read instead.
//
// A download brings newer entries (RemoteCatalog adopts them once their files are in the
// cache): their addresses then name the new files, and `replaced` tells whoever keeps what
// it loaded from the old ones (master tables, sound clips) to load again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetCatalogFile.h"
#include "platform/assets/AssetEntry.h"
#include "platform/assets/AssetLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace nk {

class Engine;

class AssetCatalog : public PerEngine<AssetCatalog> {
 public:
  explicit AssetCatalog(Engine& engine) : engine_(engine) {}

  // The packed content installed beside the binary ("content"), else the build tree's.
  static std::filesystem::path DefaultFolder();

  // Reads <folder>/catalog.json. Throws AssetCatalogError when it is missing or malformed;
  // the catalog is then left as it was.
  void Open(const std::filesystem::path& folder);
  void Set(AssetCatalogFile file, std::filesystem::path folder);

  // Takes the entries of a newer catalog whose files the cache holds whole, each in place of
  // the entry at its address (or as a new address); the others stay. Returns the addresses
  // whose file changed, after telling them to `replaced`.
  std::vector<std::string> Adopt(const AssetCatalogFile& newer);
  // Back to the entries as opened (the cache was emptied); tells the addresses that change.
  void ForgetDownloads();
  // Fires with the addresses whose file changed, when any did.
  Event<const std::vector<std::string>&> replaced;

  bool Exists(std::string_view address) const { return Locate(address) != nullptr; }
  // Null for an address the catalog does not hold.
  const AssetEntry* Locate(std::string_view address) const;
  const std::vector<AssetEntry>& entries() const { return file_.entries; }
  // Total size of the files carrying the label.
  std::int64_t LabelSize(const std::string& label) const;
  // The cached file when the cache holds the entry, else the one in the folder.
  std::filesystem::path PathOf(const AssetEntry& entry) const;
  const std::filesystem::path& folder() const { return folder_; }
  // Empty: no cache.
  void SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
  const std::filesystem::path& cacheFolder() const { return cacheFolder_; }

  // Never null. An unknown address, a missing or unreadable file, or a size that differs
  // from the catalog's makes the load fail with a reason.
  std::shared_ptr<AssetLoad> LoadAsync(std::string_view address);

 private:
  // The entries now, from the opened catalog and adopted ones; index_ by address.
  void Reindex();

  Engine& engine_;
  AssetCatalogFile file_;
  // As opened, before any adoption.
  AssetCatalogFile opened_;
  std::filesystem::path folder_;
  std::filesystem::path cacheFolder_;
  std::unordered_map<std::string, std::size_t> index_;
  std::uint64_t loads_ = 0;
};

}  // namespace nk
