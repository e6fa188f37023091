// A fresh temporary folder for one test, removed with the object; and app settings whose
// data folder is such a folder, so no test writes into the user's real data folder.
#pragma once

#include <filesystem>

#include "foundation/settings/AppSettings.h"

namespace nk::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The default settings with the data folder inside folder.
AppSettings SettingsIn(const TempFolder& folder);

}  // namespace nk::testing
