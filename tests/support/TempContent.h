// A content folder for one test: files written under a fresh temporary directory, with
// their catalog, encrypted with the settings' default data-file key unless told otherwise.
// Install hands it to an engine's asset catalog. The folder is removed with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetCatalogFile.h"
#include "tests/support/TempFolder.h"

namespace nk {

class Engine;

namespace test {

enum class Cipher { Encrypted, Plain };

class TempContent {
 public:
  TempContent();

  // Adds (or replaces) the asset at address and rewrites the catalog.
  void Add(const std::string& address, std::string_view text, Cipher cipher = Cipher::Encrypted,
           std::vector<std::string> labels = {"master"});
  void AddBytes(const std::string& address, const std::vector<std::uint8_t>& bytes,
                std::vector<std::string> labels = {"master"});
  // Points the engine's catalog at this folder (again after later changes).
  void Install(Engine& engine) const;

  const std::filesystem::path& folder() const { return folder_.path(); }
  std::filesystem::path PathOf(const std::string& address) const;

 private:
  void WriteCatalog() const;

  testing::TempFolder folder_;
  AssetCatalogFile catalog_;
};

}  // namespace test
}  // namespace nk
