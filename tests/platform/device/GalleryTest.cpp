/*
 * Saves bytes into an album under the gallery's picturesFolder and checks the name chosen, the
 * bytes written and what is left on disk. A {0} in the pattern becomes the first number, from 1,
 * whose file does not exist yet. A failed save returns an empty path instead of throwing.
 */
#include "platform/device/Gallery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/WholeFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

TEST(Gallery, APictureTakesThePatternsFirstFreeNumberAndReadsBack) {
  Engine engine;
  testing::TempFolder temp;
  Gallery& gallery = Gallery::Of(engine);
  // Set by hand so that the user's own pictures stay untouched.
  gallery.picturesFolder = temp.path();
  const fs::path album = temp.path() / "ぬくりん";
  fs::create_directories(album);
  // With 1 and 3 taken, the first save fills the gap at 2 and the next skips 3 to reach 4.
  std::ofstream(album / "My img 1.png") << "earlier";
  std::ofstream(album / "My img 3.png") << "earlier";
  // Only the start looks like a PNG: the bytes are stored as given, without being decoded.
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};

  EXPECT_EQ(gallery.SaveImageToGallery(png, "ぬくりん", "My img {0}.png"), album / "My img 2.png");
  EXPECT_EQ(gallery.SaveImageToGallery(png, "ぬくりん", "My img {0}.png"), album / "My img 4.png");
  EXPECT_EQ(ReadWholeFile(album / "My img 4.png"), png);
  EXPECT_EQ(ReadWholeFile(album / "My img 1.png"), (std::vector<std::uint8_t>{'e', 'a', 'r', 'l', 'i', 'e', 'r'}))
      << "never replaced";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(album)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file left";
    ++files;
  }
  // Two earlier files and two saves; a leftover of any name would raise the count.
  EXPECT_EQ(files, 4);
  EXPECT_EQ(Gallery::FileName("merlo_{0}.png", 12), "merlo_12.png");
  EXPECT_EQ(Gallery::FileName("fixed.png", 12), "fixed.png");
}

TEST(Gallery, ASaveThatCannotBeWrittenSaysSoAndLeavesNothing) {
  Engine engine;
  testing::TempFolder temp;
  Gallery& gallery = Gallery::Of(engine);
  const std::vector<std::uint8_t> png = {1, 2, 3};
  // An empty folder makes the save fail rather than write to a relative path.
  gallery.picturesFolder.clear();
  EXPECT_TRUE(gallery.SaveImageToGallery(png, "ぬくりん", "My img {0}.png").empty()) << "no home folder";

  // A plain file under the album's name keeps the folder from being created.
  std::ofstream(temp.path() / "ぬくりん") << "a file where the album would be";
  gallery.picturesFolder = temp.path();
  EXPECT_TRUE(gallery.SaveImageToGallery(png, "ぬくりん", "My img {0}.png").empty());
  EXPECT_TRUE(gallery.lastSaved().empty());
}

TEST(Gallery, ThePicturesFolderIsTheUsersOne) {
  // Set before the engine exists, so the gallery finds it when it is first asked for.
  test::ScopedEnv explicitEnv("XDG_PICTURES_DIR", "/srv/photos");
  Engine engine;
  EXPECT_EQ(Gallery::Of(engine).picturesFolder, fs::path("/srv/photos"));
}

}  // namespace
}  // namespace nk
