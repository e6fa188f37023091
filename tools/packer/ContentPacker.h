// Packs the plain content sources into what the app reads: every master table is checked
// with the app's own parser, encrypted with the data-file key and IV, and written under
// <out>/content with the asset catalog (catalog.json); the text table goes to the built-in
// resources (<out>/resources). The layered models are bundled as ModelPacker says, and the
// companions' profile list is checked against them, the tables and the voices. Pictures
// of a folder given (the drawn banners, PNG) go into the catalog as they are, under their
// path without ".png" as address ("Banner/banner_01"), and every banner row must name one
// of them. A table or model the app would fail to load stops the packing with
// "<file>[:<line>]: error: <reason>".
#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>

#include "platform/assets/AssetCatalogFile.h"

namespace nk::packer {

struct PackOptions {
  std::filesystem::path source;  // the content/ folder
  std::filesystem::path out;     // the build folder
  // The model pictures rasterised from content/models (default <out>/model-pictures).
  std::filesystem::path modelPictures;
  std::string key;               // the data-file key and IV, 16 characters each
  std::string iv;
  std::filesystem::path pictures;  // optional: the PNG pictures to publish
};

class ContentPacker {
 public:
  ContentPacker(PackOptions options, std::ostream& errors) : options_(std::move(options)), errors_(errors) {}

  // True when everything was packed; else the errors were written.
  bool Run();

 private:
  bool Fail(const std::filesystem::path& file, const std::string& reason);
  // Publishes the pictures into the catalog; their addresses go to published.
  void PackPictures(AssetCatalogFile& catalog, std::set<std::string>& published);
  void CheckBannerPictures(const std::set<std::string>& published);

  PackOptions options_;
  std::ostream& errors_;
  int failures_ = 0;
};

}  // namespace nk::packer
