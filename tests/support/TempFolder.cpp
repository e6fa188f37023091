/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace nk::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nk-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in the string itself, so pattern then holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

AppSettings SettingsIn(const TempFolder& folder) {
  AppSettings settings;
  settings.dataFolder = (folder.path() / "data").string();
  return settings;
}

}  // namespace nk::testing
