/*
 * Checks the clean-up of leftover .tmp files on a real temporary folder: it descends into
 * subfolders, does not follow links, and returns how many files it removed.
 */
#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace nk {
namespace {

TEST(AtomicFile, StaleTemporaryFilesAreRemovedAndNothingElse) {
  testing::TempFolder folder;
  namespace fs = std::filesystem;
  const fs::path root = folder.path();
  fs::create_directories(root / "saves");
  fs::create_directories(root / "outside");
  // The stream is a temporary, so the file is closed and on disk when the statement ends.
  auto write = [](const fs::path& file) { std::ofstream(file) << "x"; };
  write(root / "notifications.json");
  write(root / "notifications.json.tmp");
  write(root / "saves" / "user.bytes.tmp");
  write(root / "saves" / "user.bytes");
  write(root / "outside" / "kept.tmp");
  fs::create_directories(root / "data");
  fs::create_symlink(root / "outside" / "kept.tmp", root / "data" / "link.tmp");
  fs::create_directory_symlink(root / "outside", root / "data" / "linked");

  EXPECT_EQ(RemoveStaleTemporaryFiles(root / "data"), 0) << "links are not followed";
  EXPECT_TRUE(fs::exists(root / "outside" / "kept.tmp"));
  // This folder holds a real .tmp file, which the sweep of the whole root would otherwise reach
  // and count as a third.
  fs::remove_all(root / "outside");
  fs::remove_all(root / "data");

  EXPECT_EQ(RemoveStaleTemporaryFiles(root), 2);
  EXPECT_FALSE(fs::exists(root / "notifications.json.tmp"));
  EXPECT_FALSE(fs::exists(root / "saves" / "user.bytes.tmp"));
  EXPECT_TRUE(fs::exists(root / "notifications.json"));
  EXPECT_TRUE(fs::exists(root / "saves" / "user.bytes"));
  // A folder that does not exist counts as nothing to remove, not as an error.
  EXPECT_EQ(RemoveStaleTemporaryFiles(root / "missing"), 0);
}

}  // namespace
}  // namespace nk
