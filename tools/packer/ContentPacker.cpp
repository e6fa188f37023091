/*
 * Builds the app's content from its sources: encrypted master tables, models, pictures and
 * scripts, with a catalogue of the published files. Run takes these kinds in turn and hands one
 * list of catalogue entries through them, while problems go to Fail, which counts them and lets
 * the work go on, so that one run can report many. The pictures come before the shop item check
 * because that check is given the set of published addresses. The catalogue is written last, and
 * only when nothing has failed.
 */
#include "tools/packer/ContentPacker.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <system_error>

#include "foundation/assets/DownloadLabels.h"
#include "foundation/master/BannerTable.h"
#include "foundation/master/CsvTableReader.h"
#include "foundation/master/Encryption.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/crypto/Crypto.h"
#include "tools/packer/ModelPacker.h"
#include "tools/packer/ScriptPacker.h"
#include "tools/packer/PackedTable.h"
#include "tools/packer/ProfileChecker.h"
#include "tools/packer/ShopItemChecker.h"

namespace nk::packer {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so a size or hash taken from them fits the file. The
// message leaves out the path because Fail puts it in front.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside and renamed into place, so a reader never sees half a file.
void WriteFile(const fs::path& path, const void* data, std::size_t size) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  {
    // The inner scope closes the stream, so its buffered bytes have been handed over before the
    // rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(temporary, path);
}

// "line 12: reason" from a table's parser becomes the pair (12, "reason").
std::pair<int, std::string> SplitLine(const std::string& message) {
  constexpr std::string_view kPrefix = "line ";
  if (message.rfind(kPrefix, 0) != 0) return {0, message};
  const std::size_t colon = message.find(": ", kPrefix.size());
  if (colon == std::string::npos) return {0, message};
  try {
    return {std::stoi(message.substr(kPrefix.size(), colon - kPrefix.size())), message.substr(colon + 2)};
  } catch (const std::exception&) {
    return {0, message};
  }
}

// Only the part after the last '/' names the file: "a/b/Items" and "Items" both become
// "master/Items.bytes", so no two tables may share that part.
std::string FileName(const std::string& address) {
  const std::size_t slash = address.rfind('/');
  return "master/" + (slash == std::string::npos ? address : address.substr(slash + 1)) + ".bytes";
}

}  // namespace

bool ContentPacker::Fail(const fs::path& file, const std::string& reason) {
  errors_ << file.string() << ": error: " << reason << '\n';
  ++failures_;
  return false;
}

void ContentPacker::PackPictures(AssetCatalogFile& catalog, std::set<std::string>& published) {
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception, and the
  // error is reported after it.
  for (const auto& file : fs::recursive_directory_iterator(options_.pictures, ec)) {
    if (!file.is_regular_file() || file.path().extension() != ".png") continue;
    const fs::path rel = fs::relative(file.path(), options_.pictures);
    std::string address = rel.generic_string();
    // Drops the four characters of ".png": "shop/hat.png" gets the address "shop/hat", while the
    // entry's file keeps the ending.
    address.resize(address.size() - 4);
    try {
      const std::string bytes = ReadFile(file.path());
      AssetEntry entry{address, "pictures/" + rel.generic_string(),
                       {std::string(Constants::DownloadLabels::Default), "picture"},
                       static_cast<std::int64_t>(bytes.size()), crypto::Sha256Hex(crypto::AsBytes(bytes))};
      // Written before the entry is added, so a picture that fails is neither in the catalogue nor
      // in published.
      WriteFile(options_.out / "content" / entry.file, bytes.data(), bytes.size());
      catalog.entries.push_back(std::move(entry));
      published.insert(address);
    } catch (const std::exception& e) {
      Fail(file.path(), e.what());
    }
  }
  if (ec) Fail(options_.pictures, "cannot be read: " + ec.message());
}

void ContentPacker::CheckBannerPictures(const std::set<std::string>& published) {
  const fs::path source = options_.source / "master" / "BannerTable.csv";
  try {
    const auto banners = CsvTableReader::Read<BannerTable>(ReadFile(source));
    for (const BannerTableData& row : banners->list)
      if (!published.count(row.image_id)) Fail(source, "the banner picture \"" + row.image_id + "\" is not drawn");
  } catch (const std::exception&) {
    // The table's own check has reported it.
  }
}

bool ContentPacker::Run() {
  const Encryption cipher(options_.key, options_.iv);
  const fs::path masterFolder = options_.source / "master";
  AssetCatalogFile catalog;
  std::set<std::string> known;

  for (const PackedTable& table : PackedTable::All()) {
    // Noted before the table is read, so one that fails its check is not reported a second time
    // below as unknown.
    known.insert(table.source);
    const fs::path source = masterFolder / table.source;
    std::string text;
    try {
      text = ReadFile(source);
      table.check(text);
    } catch (const std::exception& e) {
      const auto [line, reason] = SplitLine(e.what());
      Fail(line > 0 ? fs::path(source.string() + ":" + std::to_string(line)) : source, reason);
      continue;
    }
    // The check ran on the plain text, but size and hash below describe these encrypted bytes,
    // since they are what is published. A table with a builtin name is also written under
    // resources with the same bytes.
    const std::vector<std::uint8_t> bytes = cipher.EncryptStringToBytes(text);
    if (!table.builtin.empty()) WriteFile(options_.out / "resources" / table.builtin, bytes.data(), bytes.size());
    AssetEntry entry{table.address, FileName(table.address),
                     {std::string(Constants::DownloadLabels::Default), "master"},
                     static_cast<std::int64_t>(bytes.size()), crypto::Sha256Hex(bytes)};
    WriteFile(options_.out / "content" / entry.file, bytes.data(), bytes.size());
    catalog.entries.push_back(std::move(entry));
  }

  std::error_code ec;
  for (const auto& file : fs::directory_iterator(masterFolder, ec))
    if (file.is_regular_file() && !known.count(file.path().filename().string()))
      Fail(file.path(), "not a master table the app knows");

  const fs::path pictures = options_.modelPictures.empty() ? options_.out / "model-pictures" : options_.modelPictures;
  ModelPacker models(options_.source / "models", pictures,
                     [this](const fs::path& file, const std::string& reason) { Fail(file, reason); });
  models.Run([this](const fs::path& relative, std::span<const std::uint8_t> bytes) {
    WriteFile(options_.out / relative, bytes.data(), bytes.size());
  }, catalog.entries);

  std::set<std::string> published;
  // Without a pictures folder published stays empty, and the banner check is left out because it
  // would report every row. The shop item check runs either way and is then given the empty set.
  if (!options_.pictures.empty()) {
    PackPictures(catalog, published);
    CheckBannerPictures(published);
  }
  CheckShopItems(options_.source, published, [this](const fs::path& file, const std::string& reason) { Fail(file, reason); });

  ScriptPacker scripts(options_.source / ScriptPacker::kFolder,
                       [this](const fs::path& file, const std::string& reason) { Fail(file, reason); });
  scripts.Run(cipher, [this](const fs::path& relative, std::span<const std::uint8_t> bytes) {
    WriteFile(options_.out / relative, bytes.data(), bytes.size());
  }, catalog.entries);

  CheckProfiles(options_.source, [this](const fs::path& file, const std::string& reason) { Fail(file, reason); });

  // Single files may already have been written when something failed, but a catalogue from an
  // earlier run is left as it was.
  if (failures_ > 0) return false;
  const std::string json = catalog.ToJson();
  WriteFile(options_.out / "content" / AssetCatalogFile::kFileName, json.data(), json.size());
  return true;
}

}  // namespace nk::packer
