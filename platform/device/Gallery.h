// The phone's gallery on the desktop: an album is a folder of the user's pictures folder,
// and a picture saved into it takes the file-name pattern's first free number ("My img
// {0}.png": "My img 1.png", "My img 2.png", ...). A picture is written to a temporary file
// and renamed into place, so an interrupted save leaves no half picture and never replaces
// an earlier one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/core/Engine.h"

namespace nk {

class Gallery : public PerEngine<Gallery> {
 public:
  // Numbers tried before a save gives up: an album holds far fewer pictures of one pattern.
  static constexpr int kMaxNumber = 100000;

  explicit Gallery(Engine& /*engine*/) : picturesFolder(PicturesFolder()) {}

  // The user's pictures folder: $XDG_PICTURES_DIR when it is an absolute path, else the one
  // that $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs) names, else
  // ~/Pictures; empty without a home folder.
  static std::filesystem::path PicturesFolder();
  // The pattern with "{0}" replaced by n (the pattern itself when it has none).
  static std::string FileName(const std::string& pattern, int n);

  // Where albums are made; empty: saves fail.
  std::filesystem::path picturesFolder;

  // Saves the PNG bytes into the album; the file's path, or empty (with the reason in the
  // log) when it could not be saved.
  std::filesystem::path SaveImageToGallery(std::span<const std::uint8_t> png, const std::string& album,
                                           const std::string& pattern);
  const std::filesystem::path& lastSaved() const { return lastSaved_; }

 private:
  std::filesystem::path lastSaved_;
};

}  // namespace nk
