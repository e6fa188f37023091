// The app's built-in resources: files read by path from one folder (the settings'
// resource folder). A path is relative to that folder, with '/' between its parts, and
// names a file with or without its extension ("Sound/Voice/vo_01_0001" finds
// vo_01_0001.ogg). Names often come from downloaded scripts and tables, so only plain
// paths are looked up: anything that could leave the folder is not found. A per-engine
// service (BuiltinResources::Of(engine)).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/BuiltinResource.h"
#include "platform/core/Task.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;
class LifeTracked;

class BuiltinResources : public PerEngine<BuiltinResources> {
 public:
  using Loaded = std::function<void(std::optional<BuiltinResource>)>;

  explicit BuiltinResources(Engine& engine);

  // The folder installed beside the binary ("resources"), else the build tree's.
  static std::filesystem::path DefaultFolder();
  // Parts separated by single '/', none empty, "." or ".."; no leading '/', no '\\', no
  // NUL.
  static bool IsPlainPath(std::string_view path);
  // One plain part: a file name without folders.
  static bool IsPlainName(std::string_view name);
  // IsPlainPath, with a warning for a path refused; on the main thread, never a worker's.
  static bool Admit(std::string_view path);

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }

  // The file a path names: the file itself, else the one in its folder whose name
  // without extension is the path's last part (the first by name when several are; a file
  // of the resources' own extensions, such as .ogg and .png, before one of another).
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  bool Exists(std::string_view path) const { return Find(path).has_value(); }
  // Reads at once; none when not found or unreadable.
  std::optional<BuiltinResource> Load(std::string_view path) const;
  // Finds and reads a path under folder without the service, so that a worker thread can
  // run it; none also for a path that is not plain (unlogged: Load logs it).
  static std::optional<BuiltinResource> ReadFrom(const std::filesystem::path& folder, std::string path);
  // Reads on a worker thread; the task resumes on the main thread in a later frame with
  // the resource, or none when it is not found.
  Task<std::optional<BuiltinResource>> LoadAsync(std::string path) const;
  // The same with a callback, which runs on the main thread once, found or not (bind it to
  // its owner with WhileAlive).
  TaskHandle LoadAsync(std::string path, Loaded done);

 private:
  Engine& engine_;
  std::filesystem::path folder_;
};

}  // namespace nk
