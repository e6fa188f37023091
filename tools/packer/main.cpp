// nk_packer: packs content/ into the build tree (see ContentPacker.h).
//   nk_packer --source DIR --out DIR [--model-pictures DIR] [--pictures DIR] [--settings FILE]
// The key and IV are the settings' (the defaults, or those of the settings file given).
#include <iostream>
#include <string>

#include "foundation/settings/AppSettings.h"
#include "platform/core/Log.h"
#include "tools/packer/ContentPacker.h"

int main(int argc, char** argv) {
  nk::packer::PackOptions options;
  std::string settingsFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--source") {
      options.source = argv[i + 1];
    } else if (arg == "--out") {
      options.out = argv[i + 1];
    } else if (arg == "--model-pictures") {
      options.modelPictures = argv[i + 1];
    } else if (arg == "--pictures") {
      options.pictures = argv[i + 1];
    } else if (arg == "--settings") {
      settingsFile = argv[i + 1];
    } else {
      std::cerr << "unknown option " << arg << '\n';
      return 2;
    }
  }
  if (options.source.empty() || options.out.empty() || argc % 2 == 0) {
    std::cerr << "usage: nk_packer --source DIR --out DIR [--model-pictures DIR] [--pictures DIR] [--settings FILE]\n";
    return 2;
  }
  try {
    const nk::AppSettings settings = settingsFile.empty() ? nk::AppSettings{} : nk::AppSettings::Load(settingsFile);
    options.key = settings.dataKey;
    options.iv = settings.dataIv;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
  nk::Log::SetMinimumLevel(nk::LogLevel::Warning);
  nk::packer::ContentPacker packer(options, std::cerr);
  return packer.Run() ? 0 : 1;
}
