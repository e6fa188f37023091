/*
 * Resolves addresses to entries and loads their files, preferring a downloaded copy to the
 * installed one. Set, Adopt and ForgetDownloads keep file_.entries and index_ in step, since
 * index_ holds positions in that vector; opened_ stays as Set left it, so that adoptions can be
 * undone. LoadAsync settles its paths at the call and leaves the reading to a posted call, which
 * works on copies and so is untouched by later changes to the catalog.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/assets/AssetCache.h"
#include "platform/assets/InstalledFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"

namespace nk {
namespace {

// The file's bytes when it has the catalog's size; else nothing, with the reason.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::filesystem::path& path, std::int64_t size,
                                                   std::string& why) {
  // Opened at the end, so that tellg gives the file's length. It is compared before the buffer is
  // allocated, so a wrong size in the catalog costs no memory.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    why = fmt::format("cannot read the file {}", path.filename().string());
    return std::nullopt;
  }
  const std::streamoff found = in.tellg();
  if (found != size) {
    why = fmt::format("the file {} has {} bytes, the catalog says {} (damaged or incomplete)",
                      path.filename().string(), static_cast<std::int64_t>(found), size);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    why = fmt::format("reading the file {} failed", path.filename().string());
    return std::nullopt;
  }
  return bytes;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetCatalogError("catalog: cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path AssetCatalog::DefaultFolder() {
#ifdef NK_BUILD_CONTENT_DIR
  return InstalledFolder("content", NK_BUILD_CONTENT_DIR);
#else
  return InstalledFolder("content", nullptr);
#endif
}

void AssetCatalog::Open(const std::filesystem::path& folder) {
  // Reading and parsing finish before Set is entered, so a throw from either leaves the entries,
  // folder and index alone.
  Set(AssetCatalogFile::FromJson(ReadText(folder / AssetCatalogFile::kFileName)), folder);
}

void AssetCatalog::Set(AssetCatalogFile file, std::filesystem::path folder) {
  // Copied before the argument is moved into file_; the other order would keep a moved-from
  // catalog as the opened one.
  opened_ = file;
  file_ = std::move(file);
  folder_ = std::move(folder);
  Reindex();
}

void AssetCatalog::Reindex() {
  index_.clear();
  for (std::size_t i = 0; i < file_.entries.size(); ++i) index_.emplace(file_.entries[i].address, i);
}

std::vector<std::string> AssetCatalog::Adopt(const AssetCatalogFile& newer) {
  std::vector<std::string> changed;
  if (cacheFolder_.empty()) return changed;
  const AssetCache cache(cacheFolder_);
  for (const AssetEntry& entry : newer.entries) {
    if (!cache.Holds(entry)) continue;
    auto it = index_.find(entry.address);
    if (it == index_.end()) {
      index_.emplace(entry.address, file_.entries.size());
      file_.entries.push_back(entry);
    } else {
      AssetEntry& current = file_.entries[it->second];
      // Only a new hash or size counts as a changed file. If the cache holds both A with a new
      // hash and B with new labels alone, both entries are replaced but just A is returned.
      const bool same = current.sha256 == entry.sha256 && current.size == entry.size;
      current = entry;
      if (same) continue;
    }
    changed.push_back(entry.address);
  }
  // Told after the loop, so a handler that looks up an address finds the new entries in place.
  if (!changed.empty()) replaced.Invoke(changed);
  return changed;
}

void AssetCatalog::ForgetDownloads() {
  std::vector<std::string> changed;
  // Must run before file_ is restored. Adopt never removes an entry, so this walk meets the opened
  // addresses too. An address that came only by adoption is reported as well, though Locate no
  // longer finds it afterwards.
  for (const AssetEntry& entry : file_.entries) {
    auto it = std::find_if(opened_.entries.begin(), opened_.entries.end(),
                           [&](const AssetEntry& e) { return e.address == entry.address; });
    if (it == opened_.entries.end() || it->sha256 != entry.sha256 || it->size != entry.size)
      changed.push_back(entry.address);
  }
  file_ = opened_;
  Reindex();
  if (!changed.empty()) replaced.Invoke(changed);
}

const AssetEntry* AssetCatalog::Locate(std::string_view address) const {
  // The pointer handed out goes into file_.entries, so it must not be kept across Set, Adopt or
  // ForgetDownloads.
  auto it = index_.find(std::string(address));
  return it == index_.end() ? nullptr : &file_.entries[it->second];
}

std::filesystem::path AssetCatalog::PathOf(const AssetEntry& entry) const {
  const AssetCache cache(cacheFolder_);
  // With no cache folder set, Holds answers false and the installed path is used.
  if (cache.Holds(entry)) return cache.PathOf(entry);
  return folder_ / entry.file;
}

std::int64_t AssetCatalog::LabelSize(const std::string& label) const {
  std::int64_t total = 0;
  for (const AssetEntry& e : file_.entries)
    if (e.HasLabel(label)) total += e.size;
  return total;
}

std::shared_ptr<AssetLoad> AssetCatalog::LoadAsync(std::string_view address) {
  auto load = std::make_shared<AssetLoad>(std::string(address), ++loads_);
  const AssetEntry* entry = Locate(address);
  if (!entry) {
    // The failure is posted too, so the caller has the load in hand before it ends.
    engine_.Post([load] { load->Fail(fmt::format("no asset at the address \"{}\" in the catalog", load->address())); });
    return load;
  }
  const AssetCache cache(cacheFolder_);
  const std::filesystem::path cached = cache.Holds(*entry) ? cache.PathOf(*entry) : std::filesystem::path();
  // The entry is captured by value because the vector it sits in may change before the call runs.
  // In the initialisers, entry still means the outer pointer.
  engine_.Post([load, entry = *entry, cached, installed = folder_ / entry->file] {
    std::string why;
    if (!cached.empty()) {
      auto bytes = ReadWhole(cached, entry.size, why);
      if (bytes && crypto::Sha256Hex(*bytes) == entry.sha256) return load->Succeed(std::move(*bytes));
      // Damaged after its download: dropped, so that the next size check fetches it again.
      std::error_code ignored;
      std::filesystem::remove(cached, ignored);
      Log::Warning("The downloaded file of \"{}\" was damaged; it is dropped and will be downloaded again",
                   entry.address);
      why = "the downloaded file was damaged and is dropped";
    }
    std::string installedWhy;
    auto bytes = ReadWhole(installed, entry.size, installedWhy);
    // A reason from the cache goes before the installed file's. If an adopted entry says 500
    // bytes, its download is damaged and the installed file has 480, the load fails with the
    // damaged download as its reason.
    if (!bytes) return load->Fail(why.empty() ? installedWhy : why);
    load->Succeed(std::move(*bytes));
  });
  return load;
}

}  // namespace nk
