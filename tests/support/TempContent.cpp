/*
 * Keeps a folder of asset files and a catalog describing them in step. Add turns text into bytes,
 * encrypted or plain, and AddBytes writes the file, replaces its catalog entry and saves the
 * catalog. Install then opens the folder in an engine's asset catalog.
 */
#include "tests/support/TempContent.h"

#include <cctype>

#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Engine.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/TestFiles.h"

namespace nk::test {
namespace {

std::string FileNameFor(const std::string& address) {
  std::string name;
  // Letters, digits and slashes stay, so "a-b/c" becomes "a_b/c.bytes" and keeps its subfolder.
  // The cast is needed because isalnum is undefined for negative char values.
  for (char c : address) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '/') ? c : '_';
  return name + ".bytes";
}

}  // namespace

// An empty catalog is written at once, so the folder has one even before the first Add.
TempContent::TempContent() { WriteCatalog(); }

void TempContent::Add(const std::string& address, std::string_view text, Cipher cipher,
                      std::vector<std::string> labels) {
  if (cipher == Cipher::Plain) {
    AddBytes(address, std::vector<std::uint8_t>(text.begin(), text.end()), std::move(labels));
    return;
  }
  const AppSettings defaults;
  // Key and IV come from default-constructed settings; a reader with other values cannot decrypt
  // the file.
  AddBytes(address, Encryption(defaults.dataKey, defaults.dataIv).EncryptStringToBytes(text), std::move(labels));
}

void TempContent::AddBytes(const std::string& address, const std::vector<std::uint8_t>& bytes,
                           std::vector<std::string> labels) {
  // Size and hash describe the bytes as stored, which for encrypted text means the ciphertext.
  AssetEntry entry{address, FileNameFor(address), std::move(labels), static_cast<std::int64_t>(bytes.size()),
                   crypto::Sha256Hex(bytes)};
  testing::WriteFile(folder() / entry.file, bytes);
  // Dropping the earlier entry keeps one per address; the replacement goes to the end of the list.
  std::erase_if(catalog_.entries, [&](const AssetEntry& e) { return e.address == address; });
  catalog_.entries.push_back(std::move(entry));
  WriteCatalog();
}

void TempContent::Install(Engine& engine) const { AssetCatalog::Of(engine).Open(folder()); }

std::filesystem::path TempContent::PathOf(const std::string& address) const { return folder() / FileNameFor(address); }

void TempContent::WriteCatalog() const {
  testing::WriteFile(folder() / AssetCatalogFile::kFileName, catalog_.ToJson());
}

}  // namespace nk::test
