// A fresh save folder for one test, removed with the object; and a launch of the app's
// repository owner on it: an engine whose settings point at the folder, the owner's object
// created and stepped once so that its start-up load ran.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk::test {

class SaveFolder : public testing::TempFolder {
 public:
  std::filesystem::path operator/(const std::string& name) const { return path() / name; }

  std::vector<std::uint8_t> Read(const std::string& name) const { return testing::ReadFileBytes(path() / name); }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    testing::WriteFile(path() / name, bytes);
  }
  // Names of the files in the folder that start with prefix.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }
};

struct Launch {
  explicit Launch(const SaveFolder& folder) {
    SettingsService::Of(engine).settings.dataFolder = folder.path().string();
    manager = &engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
    engine.Step(1.0 / 60);
  }
  Engine engine;
  RepositoryManager* manager = nullptr;
};

}  // namespace nk::test
