// libFuzzer target of the asset catalog's reader: every input must either read or fail with
// AssetCatalogError (no crash, leak, undefined behaviour or other exception), and a catalog
// that reads must read back the same from its own text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/assets/AssetCatalogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nk::AssetCatalogFile file;
  try {
    file = nk::AssetCatalogFile::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const nk::AssetCatalogError&) {
    return 0;
  }
  if (nk::AssetCatalogFile::FromJson(file.ToJson()).ToJson() != file.ToJson()) std::abort();
  return 0;
}
