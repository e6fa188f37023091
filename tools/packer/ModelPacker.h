// Packs the layered models of content/models: each model folder's description, checked with
// the app's own reader and the companions' rules, bundled with the pictures it names; the
// built-in costume ("02" at the fifth and sixth characters of the name) into the built-in
// resources, every other model into the catalog; and every picture that no description
// names (the colour variants), and every clothes or accessory picture, into the catalog as a
// texture of its own. Pictures are the
// PNG files rasterised from the SVG drawings (a folder of the build) or PNG files beside
// the descriptions; content/models/textures holds those that several models share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AssetEntry.h"

namespace nk::packer {

class ModelPacker {
 public:
  using Fail = std::function<void(const std::filesystem::path& file, const std::string& reason)>;
  // Writes a file under the build folder ("resources/Models/01010201.nkmodel").
  using Write = std::function<void(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes)>;

  static constexpr const char* kSharedFolder = "textures";
  static constexpr const char* kDescription = "model.json";

  ModelPacker(std::filesystem::path models, std::filesystem::path pictures, Fail fail)
      : models_(std::move(models)), pictures_(std::move(pictures)), fail_(std::move(fail)) {}

  // Appends the catalog's entries for the models and textures it wrote.
  void Run(const Write& write, std::vector<AssetEntry>& catalog);

 private:
  struct Picture {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    bool named = false;
  };
  void CollectPictures(const std::string& folder);
  void PackModel(const std::filesystem::path& folder, const Write& write, std::vector<AssetEntry>& catalog);

  std::filesystem::path models_;
  std::filesystem::path pictures_;
  Fail fail_;
  std::map<std::string, Picture> pictures_by_name_;
};

}  // namespace nk::packer
