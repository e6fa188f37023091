#include "tests/support/TempContent.h"

#include <cctype>
#include <fstream>

#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Engine.h"
#include "platform/crypto/Crypto.h"

namespace nk::test {
namespace {

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string FileNameFor(const std::string& address) {
  std::string name;
  for (char c : address) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '/') ? c : '_';
  return name + ".bytes";
}

}  // namespace

TempContent::TempContent() { WriteCatalog(); }

void TempContent::Add(const std::string& address, std::string_view text, Cipher cipher,
                      std::vector<std::string> labels) {
  if (cipher == Cipher::Plain) {
    AddBytes(address, std::vector<std::uint8_t>(text.begin(), text.end()), std::move(labels));
    return;
  }
  const AppSettings defaults;
  AddBytes(address, Encryption(defaults.dataKey, defaults.dataIv).EncryptStringToBytes(text), std::move(labels));
}

void TempContent::AddBytes(const std::string& address, const std::vector<std::uint8_t>& bytes,
                           std::vector<std::string> labels) {
  AssetEntry entry{address, FileNameFor(address), std::move(labels), static_cast<std::int64_t>(bytes.size()),
                   crypto::Sha256Hex(bytes)};
  WriteFile(folder() / entry.file, bytes.data(), bytes.size());
  std::erase_if(catalog_.entries, [&](const AssetEntry& e) { return e.address == address; });
  catalog_.entries.push_back(std::move(entry));
  WriteCatalog();
}

void TempContent::Install(Engine& engine) const { engine.Service<AssetCatalog>().Open(folder()); }

std::filesystem::path TempContent::PathOf(const std::string& address) const { return folder() / FileNameFor(address); }

void TempContent::WriteCatalog() const {
  const std::string json = catalog_.ToJson();
  WriteFile(folder() / AssetCatalogFile::kFileName, json.data(), json.size());
}

}  // namespace nk::test
