/*
 * Finds the pictures folder from the environment and writes PNG bytes into albums below it.
 * PicturesFolder tries its sources in order, passing over those that are unusable; the constructor
 * stores the result in picturesFolder, which SaveImageToGallery reads at each save. Failed saves
 * are logged and give an empty path, and lastSaved_ then keeps its earlier value.
 */
#include "platform/device/Gallery.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The XDG_PICTURES_DIR line of a user-dirs.dirs file: "$HOME/..." or an absolute path, in
// double quotes. Empty when the file has none that fits.
fs::path FromUserDirs(const fs::path& file, const fs::path& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // The key itself ends in a quote, so the length test demands a separate closing one; a line
    // holding just the key is skipped.
    if (!line.starts_with(kKey) || line.size() < kKey.size() + 1 || line.back() != '"') continue;
    const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // Dropping all six characters of "$HOME/" leaves a relative path: "$HOME/Bilder" with home
    // /home/u gives /home/u/Bilder. A leading slash would make the join discard home.
    if (value.starts_with("$HOME/") && !home.empty()) return home / value.substr(6);
    if (value.starts_with('/')) return fs::path(value);
  }
  return {};
}

}  // namespace

fs::path Gallery::PicturesFolder() {
  if (fs::path explicitFolder = Env("XDG_PICTURES_DIR"); explicitFolder.is_absolute()) return explicitFolder;
  const fs::path home = Env("HOME");
  fs::path config = Env("XDG_CONFIG_HOME");
  if (!config.is_absolute()) config = home.empty() ? fs::path() : home / ".config";
  if (!config.empty())
    if (fs::path named = FromUserDirs(config / "user-dirs.dirs", home); !named.empty()) return named;
  return home.empty() ? fs::path() : home / "Pictures";
}

std::string Gallery::FileName(const std::string& pattern, int n) {
  std::string name = pattern;
  // Only the first "{0}" is replaced.
  if (const std::size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(n));
  return name;
}

fs::path Gallery::SaveImageToGallery(std::span<const std::uint8_t> png, const std::string& album,
                                     const std::string& pattern) {
  if (picturesFolder.empty()) {
    Log::Error("Gallery: there is no pictures folder (no home folder)");
    return {};
  }
  const fs::path folder = picturesFolder / album;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("Gallery: the album {} cannot be made: {}", folder.string(), error.message());
    return {};
  }
  // A pattern without "{0}" gives the same name for every n, so once that file exists the loop
  // runs out and the save fails.
  for (int n = 1; n <= kMaxNumber; ++n) {
    const fs::path file = folder / FileName(pattern, n);
    // exists() follows links and calls a dangling one absent; the symlink test counts it as taken.
    if (fs::exists(file, error) || fs::is_symlink(file, error)) continue;
    try {
      WriteFileAtomically(file, png, {.mode = 0644});
    } catch (const FileWriteError& e) {
      Log::Error("Gallery: {} cannot be written: {}", file.string(), e.code().message());
      return {};
    }
    Log::Info("Gallery: saved {}", file.string());
    lastSaved_ = file;
    return file;
  }
  Log::Error("Gallery: the album {} has no free name for {}", folder.string(), pattern);
  return {};
}

}  // namespace nk
