/*
 * Bundles each model folder's description with the pictures it names and publishes the other
 * pictures as single textures. Run works in three passes: CollectPictures fills pictures_by_name_
 * from every folder, PackModel checks and bundles one folder and marks the pictures it used as
 * named, and the last pass reads those marks to choose what goes out alone. The order matters,
 * because a model may name a picture that lies in another folder. Problems go to fail_ and the
 * work carries on with the next item, so one run can report several.
 */
#include "tools/packer/ModelPacker.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "characters/model/CompanionModelRules.h"
#include "foundation/assets/DownloadLabels.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/crypto/Crypto.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelFormatError.h"

namespace nk::packer {
namespace {

namespace fs = std::filesystem;

// Throws when the file cannot be opened, so callers can tell that from an empty file and pass the
// reason to fail_.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so sorting keeps the packing order, and with it the catalog, the
// same from run to run. A folder that does not exist sets ec and gives an empty list, which
// CollectPictures needs: a folder may exist under just one of its two roots.
std::vector<fs::path> Sorted(const fs::path& folder, bool directories) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (directories ? entry.is_directory() : entry.is_regular_file()) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

AssetEntry Entry(std::string address, std::string file, const char* label, std::span<const std::uint8_t> bytes) {
  return {std::move(address), std::move(file), {std::string(Constants::DownloadLabels::Default), label},
          static_cast<std::int64_t>(bytes.size()), crypto::Sha256Hex(bytes)};
}

}  // namespace

void ModelPacker::CollectPictures(const std::string& folder) {
  for (const fs::path& root : {pictures_ / folder, models_ / folder}) {
    for (const fs::path& file : Sorted(root, false)) {
      if (file.extension() != ".png") continue;
      const std::string name = file.stem().string();
      std::vector<std::uint8_t> bytes;
      try {
        bytes = ReadBytes(file);
      } catch (const std::exception& e) {
        fail_(file, e.what());
        continue;
      }
      // The first picture under a name stays. A second with the same bytes is accepted silently,
      // one with other bytes is a failure, because descriptions name pictures without their
      // folder. The bytes are copied into the map, so they can still be compared on the next line.
      const auto [it, added] = pictures_by_name_.try_emplace(name, Picture{file, bytes});
      if (!added && it->second.bytes != bytes)
        fail_(file, fmt::format("another picture \"{}\" differs: {}", name, it->second.file.string()));
    }
  }
}

void ModelPacker::Run(const Write& write, std::vector<AssetEntry>& catalog) {
  if (!fs::is_directory(models_)) return;
  const std::vector<fs::path> folders = Sorted(models_, true);
  for (const fs::path& folder : folders) CollectPictures(folder.filename().string());
  for (const fs::path& folder : folders) {
    // Holds no model of its own; its pictures were collected in the pass above.
    if (folder.filename() == kSharedFolder) continue;
    PackModel(folder, write, catalog);
  }
  for (const auto& [name, picture] : pictures_by_name_) {
    // The colour loaders ask the catalog for every colour, the one a model names too.
    if (picture.named && !CompanionModelRules::IsColourTextureName(name)) continue;
    // The catalog's path is relative to the content folder, so "content" is added for the write
    // but not for the entry.
    const std::string file = fmt::format("textures/{}.png", name);
    write(fs::path("content") / file, picture.bytes);
    catalog.push_back(Entry(name, file, "texture", picture.bytes));
  }
}

void ModelPacker::PackModel(const fs::path& folder, const Write& write, std::vector<AssetEntry>& catalog) {
  const std::string name = folder.filename().string();
  const fs::path description = folder / kDescription;
  // The name is checked first because the test at offset 4 further down throws on a name shorter
  // than that.
  if (!CompanionModelRules::IsModelName(name)) {
    fail_(folder, "not a model name (0, the character 1 to 5, 01, the costume's category, 01)");
    return;
  }
  // An .svg passes once a PNG with its stem was collected, from whichever folder. Failures in this
  // loop do not end the packing of the model, so each stray file is reported.
  for (const fs::path& file : Sorted(folder, false)) {
    const auto ext = file.extension();
    if (file.filename() != kDescription && ext != ".svg" && ext != ".png") fail_(file, "neither the description nor a picture");
    if (ext == ".svg" && !pictures_by_name_.count(file.stem().string()))
      fail_(file, "was not rasterised (the build rasterises the pictures before it packs)");
  }
  std::string text;
  try {
    const std::vector<std::uint8_t> bytes = ReadBytes(description);
    text.assign(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    fail_(description, e.what());
    return;
  }
  std::string pictureError;
  // The parser asks for its pictures through this lookup. Null stands both for an unknown name and
  // for a PNG that does not decode, so the decoder's reason is kept in pictureError, outside the
  // lambda, and is reported below in place of the parser's more general message.
  auto pictures = [&](const std::string& texture) -> std::shared_ptr<PixelTexture> {
    const auto it = pictures_by_name_.find(texture);
    if (it == pictures_by_name_.end()) return nullptr;
    std::string error;
    auto decoded = PixelTexture::DecodePng(texture, it->second.bytes, &error);
    if (!decoded) pictureError = fmt::format("{}: {}", it->second.file.string(), error);
    return decoded;
  };
  std::shared_ptr<const ModelDescription> model;
  try {
    model = ModelDescription::Parse(name, text, pictures);
  } catch (const ModelFormatError& e) {
    fail_(description, pictureError.empty() ? e.what() : pictureError);
    return;
  }
  bool kept = true;
  // Each broken rule is reported before the model is given up.
  for (const std::string& problem : CompanionModelRules::Check(*model)) {
    fail_(description, problem);
    kept = false;
  }
  if (!kept) return;
  ModelBundleContents contents{text, {}};
  for (const ModelTexture& texture : model->textures()) {
    Picture& picture = pictures_by_name_.at(texture.name);
    // Set only after the checks have passed, so a model that was turned away leaves its pictures
    // unmarked. A picture that two models name is copied into both bundles.
    picture.named = true;
    contents.pictures.emplace_back(texture.name, picture.bytes);
  }
  const std::vector<std::uint8_t> bundle = ModelBundle::Write(contents);
  // "01010201" has "02" at offset 4 and goes to the resources without a catalog entry; "01010301"
  // goes under content/models and is listed in the catalog.
  if (name.compare(4, 2, "02") == 0) {
    write(fs::path("resources") / "Models" / (name + ".nkmodel"), bundle);
    return;
  }
  const std::string file = fmt::format("models/{}.nkmodel", name);
  write(fs::path("content") / file, bundle);
  catalog.push_back(Entry(name, file, "model", bundle));
}

}  // namespace nk::packer
