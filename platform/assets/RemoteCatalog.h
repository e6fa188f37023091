// The download side of the asset catalog: the catalog the content host publishes
// (<host>/catalog.json, the packer's format) and the cache of its files in a local folder.
// It answers how many bytes a label still needs, downloads them with their completion, and
// clears the cache. Each file goes to a part file first and is renamed into the cache only
// whole, of the catalog's size and SHA-256, so a broken transfer never counts as present;
// a broken one is resumed, a damaged one restarted, a few times per file. One per engine
// (RemoteCatalog::Of(engine)); configuring it points the engine's AssetCatalog at
// the cache, so that loads read downloaded files from there. Once the cache holds every file
// of a label that the published catalog lists (a download ended, or nothing was missing),
// the engine's catalog adopts those entries, and what was loaded from the files they
// replace loads again; the next start adopts them from the kept catalog.
//
// The published catalog is outside input: it is refused whole when an address is not a
// plain name (BuiltinResources::IsPlainPath), a file name could leave the host's folder,
// or a hash is not 64 hex digits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/assets/AssetOperation.h"
#include "platform/net/HttpClient.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

struct RemoteCatalogOptions {
  // The content host's root: the catalog is <host>/catalog.json, a file <host>/<file>.
  std::string host;
  std::filesystem::path cacheFolder;
  HttpClientOptions http;
  // Tries per file before the download fails (a broken connection, damaged bytes, a
  // server error, a time-out).
  int attemptsPerFile = 3;
  // The published catalog's largest size: a longer one is stopped and thrown away. Its
  // download's deadline follows from it (HttpClient::DownloadDeadlineSeconds).
  std::int64_t maxCatalogBytes = 4 * 1024 * 1024;
};

class RemoteCatalog : public PerEngine<RemoteCatalog> {
 public:
  explicit RemoteCatalog(Engine& engine);
  ~RemoteCatalog();
  RemoteCatalog(const RemoteCatalog&) = delete;
  RemoteCatalog& operator=(const RemoteCatalog&) = delete;

  // Operations still running fail. Nothing is fetched or written until an operation asks.
  void Configure(RemoteCatalogOptions options);
  bool configured() const { return !options_.host.empty() && !options_.cacheFolder.empty(); }
  const RemoteCatalogOptions& options() const { return options_; }
  AssetCache cache() const { return AssetCache(options_.cacheFolder); }

  // Fetches the published catalog anew, then counts the bytes of the label's files that
  // the cache lacks (a file shared by two addresses once). Fails without a host, when the
  // catalog cannot be fetched, or when it is refused.
  std::shared_ptr<AssetOperation> GetDownloadSizeAsync(std::string label);
  // Downloads the label's files that the cache lacks, by the catalog of the last size
  // request (fetched first when there was none). The completion is the share of their
  // bytes in the cache, counting the bytes of the file under way. Fails at the first file
  // that fails all its tries; the files finished before stay in the cache.
  std::shared_ptr<AssetOperation> DownloadDependenciesAsync(std::string label);
  // Empties the cache folder, and the engine's catalog forgets the adopted entries.
  // Operations still running fail; a file one of them finishes afterwards is whole and
  // checked all the same. False, with the reason, when something could not be removed.
  bool ClearCache(std::string* why = nullptr);
  // At start: reads the catalog kept from the last fetch (off the main thread) and adopts
  // the entries of each label whose files the cache holds whole. A catalog that is not
  // there, or refused (it is then deleted), adopts nothing.
  void AdoptKeptCatalog(std::vector<std::string> labels);

  // The catalog of the last successful fetch.
  const std::optional<AssetCatalogFile>& published() const { return published_; }

 private:
  struct Download;
  using Fetched = std::function<void(std::string error)>;

  void FetchCatalog(std::uint64_t generation, Fetched done);
  // The engine's catalog takes catalog's entries of label when the cache holds them all.
  void AdoptWhenComplete(const AssetCatalogFile& catalog, const std::string& label);
  void Next(const std::shared_ptr<Download>& job);
  std::string UrlOf(const std::string& file) const;
  // Made on first use: an app that never downloads starts no transport.
  HttpClient& client();
  std::shared_ptr<AssetOperation> Track(std::shared_ptr<AssetOperation> op);

  Engine& engine_;
  RemoteCatalogOptions options_;
  std::unique_ptr<HttpClient> client_;
  std::optional<AssetCatalogFile> published_;
  std::vector<std::weak_ptr<AssetOperation>> running_;
  // Bumped by Configure and ClearCache: the work of an older generation stops.
  std::uint64_t generation_ = 0;
};

}  // namespace nk
