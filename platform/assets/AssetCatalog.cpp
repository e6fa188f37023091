#include "platform/assets/AssetCatalog.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "platform/assets/AssetCache.h"
#include "platform/assets/InstalledFolder.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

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
  Set(AssetCatalogFile::FromJson(ReadText(folder / AssetCatalogFile::kFileName)), folder);
}

void AssetCatalog::Set(AssetCatalogFile file, std::filesystem::path folder) {
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < file.entries.size(); ++i) index.emplace(file.entries[i].address, i);
  file_ = std::move(file);
  folder_ = std::move(folder);
  index_ = std::move(index);
}

const AssetEntry* AssetCatalog::Locate(std::string_view address) const {
  auto it = index_.find(std::string(address));
  return it == index_.end() ? nullptr : &file_.entries[it->second];
}

std::filesystem::path AssetCatalog::PathOf(const AssetEntry& entry) const {
  const AssetCache cache(cacheFolder_);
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
  auto load = std::make_shared<AssetLoad>(std::string(address));
  const AssetEntry* entry = Locate(address);
  if (!entry) {
    engine_.Post([load] { load->Fail(fmt::format("no asset at the address \"{}\" in the catalog", load->address())); });
    return load;
  }
  engine_.Post([load, path = PathOf(*entry), size = entry->size] {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
      load->Fail(fmt::format("cannot read the file {}", path.filename().string()));
      return;
    }
    const std::streamoff found = in.tellg();
    if (found != size) {
      load->Fail(fmt::format("the file {} has {} bytes, the catalog says {} (damaged or incomplete)",
                             path.filename().string(), static_cast<std::int64_t>(found), size));
      return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
      load->Fail(fmt::format("reading the file {} failed", path.filename().string()));
      return;
    }
    load->Succeed(std::move(bytes));
  });
  return load;
}

}  // namespace nk
