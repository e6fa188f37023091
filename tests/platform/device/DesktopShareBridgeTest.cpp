/*
 * Shares a real PNG through the bridge and checks each effect: the picture saved in an album, the
 * text copied, the notice shown and the result code given to the listener. The clipboard and the
 * notifier are callbacks that append to fixture lists, so no desktop is touched. The last test
 * resolves the pictures folder from environment variables and the user-dirs.dirs file.
 */
#include "platform/device/DesktopShareBridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas/PngCodec.h"
#include "platform/core/Engine.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// Keeps the result codes in the order they arrive and checks the request code of each.
struct Listener final : ShareActivityListener {
  std::vector<int> results;
  void onActivityResult(int requestCode, int resultCode) override {
    EXPECT_EQ(requestCode, DesktopShareBridge::kRequestCode);
    results.push_back(resultCode);
  }
};

// The engine's manual clock reads 2026-01-01 09:00:00 local time.
struct Fixture {
  // The bridge is declared last: it takes the engine and the folder, and its callbacks write to
  // the lists, so it is built after them and destroyed before them.
  Engine engine{std::make_shared<ManualClock>()};
  testing::TempFolder temp;
  fs::path pictures = temp.path() / "Pictures";
  fs::path picture = temp.path() / "private" / "share.png";
  std::vector<std::string> clipboard;
  std::vector<std::string> notices;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  DesktopShareBridge bridge{engine, pictures,
                            {.copyText =
                                 [this](const std::string& text) {
                                   clipboard.push_back(text);
                                   // Reports the copy as done.
                                   return true;
                                 },
                             .notify = [this](const std::string& title,
                                              const std::string& text) { notices.push_back(title + "|" + text); }}};

  Fixture() {
    fs::create_directories(picture.parent_path());
    // The folder has to exist before the write. EXPECT is used because a fatal ASSERT cannot
    // return from a constructor.
    EXPECT_TRUE(PngCodec::Write(picture, Bitmap(4, 3, Rgba8{200, 100, 50, 255})));
    bridge.SetListener(listener);
  }
  void Share(const std::string& message, const std::string& link, const fs::path& file) {
    // The bridge expects exactly three strings: message, link and picture path. An empty link
    // stands for none.
    bridge.CallInstance(JavaCall{ShareBridgePort::kClassName, "Share", {message, link, file.string()}});
  }
};

TEST(DesktopShareBridge, SavesThePictureInTheAlbumCopiesTheMessageAndSaysWhere) {
  Fixture f;
  f.Share("今日もいいお湯でした #ぬくりん", "", f.picture);
  // The name is the album's name plus the clock's date and time, so 09:00:00 becomes 090000.
  const fs::path saved = f.pictures / "ぬくりん" / "ぬくりん_20260101_090000.png";
  EXPECT_EQ(f.bridge.lastSaved(), saved);
  const auto back = PngCodec::Read(saved);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Bitmap(4, 3, Rgba8{200, 100, 50, 255}));
  // With an empty link the message is copied alone, without a trailing line break.
  EXPECT_EQ(f.clipboard, std::vector<std::string>{"今日もいいお湯でした #ぬくりん"});
  ASSERT_EQ(f.notices.size(), 1u);
  EXPECT_NE(f.notices[0].find(saved.string()), std::string::npos);
  EXPECT_EQ(f.listener->results, std::vector<int>{DesktopShareBridge::RESULT_OK});

  // A second share in the same second keeps the first picture; a link follows the message.
  f.Share("もう一枚", "https://example.jp/x", f.picture);
  // Nothing moves the manual clock between the shares, so the second name would be the same and
  // gets _2.
  EXPECT_EQ(f.bridge.lastSaved(), f.pictures / "ぬくりん" / "ぬくりん_20260101_090000_2.png");
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_EQ(f.clipboard.back(), "もう一枚\nhttps://example.jp/x");
}

TEST(DesktopShareBridge, RefusesWhatIsNoSharePictureAndSavesNothing) {
  Fixture f;
  const fs::path text = f.temp.path() / "notes.txt";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the share
  // is tried.
  std::ofstream(text) << "not a picture";
  struct Case {
    const char* what;
    JavaCall call;
  };
  // The first three are well-formed calls whose file is no picture; the last three do not fit the
  // one call the bridge takes.
  const std::vector<Case> cases = {
      {"a text file", {ShareBridgePort::kClassName, "Share", {std::string("m"), std::string(), text.string()}}},
      {"no file", {ShareBridgePort::kClassName, "Share", {std::string("m"), std::string(), (f.temp.path() / "gone.png").string()}}},
      {"a folder", {ShareBridgePort::kClassName, "Share", {std::string("m"), std::string(), f.temp.path().string()}}},
      {"two arguments", {ShareBridgePort::kClassName, "Share", {std::string("m"), f.picture.string()}}},
      {"another method", {ShareBridgePort::kClassName, "Post", {std::string("m"), std::string(), f.picture.string()}}},
      {"another class", {"jp.example.Other", "Share", {std::string("m"), std::string(), f.picture.string()}}},
  };
  for (const Case& c : cases) EXPECT_THROW(f.bridge.CallInstance(c.call), JavaException) << c.what;
  EXPECT_FALSE(fs::exists(f.pictures / "ぬくりん" / "ぬくりん_20260101_090000.png"));
  EXPECT_TRUE(f.clipboard.empty());
  EXPECT_TRUE(f.notices.empty());
  // Three results for six exceptions: only a well-formed Share call also reports to the listener,
  // as cancelled. A call that does not fit just throws.
  EXPECT_EQ(f.listener->results,
            (std::vector<int>{DesktopShareBridge::RESULT_CANCELED, DesktopShareBridge::RESULT_CANCELED,
                              DesktopShareBridge::RESULT_CANCELED}));
}

TEST(DesktopShareBridge, FindsThePicturesFolderOfTheDesktop) {
  testing::TempFolder home;
  const fs::path config = home.path() / "config";
  fs::create_directories(config);
  // Both variables point into the temporary folder, so the settings of the user running the tests
  // play no part.
  test::ScopedEnv homeEnv("HOME", home.path().c_str());
  test::ScopedEnv configEnv("XDG_CONFIG_HOME", config.c_str());
  {
    test::ScopedEnv explicitEnv("XDG_PICTURES_DIR", "/srv/photos");
    // An absolute path in the variable comes before the file and the default.
    EXPECT_EQ(DesktopShareBridge::PicturesFolder(), fs::path("/srv/photos"));
  }
  // nullptr stands for an unset variable. With no user-dirs.dirs yet either, the folder falls back
  // to Pictures under HOME.
  test::ScopedEnv noExplicit("XDG_PICTURES_DIR", nullptr);
  EXPECT_EQ(DesktopShareBridge::PicturesFolder(), home.path() / "Pictures");
  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                             "XDG_PICTURES_DIR=\"$HOME/画像\"\n";
  // $HOME in the value is expanded, and the comment and the desktop entry are passed over.
  EXPECT_EQ(DesktopShareBridge::PicturesFolder(), home.path() / "画像");
  // Opening the file again empties it, so only this line counts.
  std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/data/pics\"\n";
  EXPECT_EQ(DesktopShareBridge::PicturesFolder(), fs::path("/data/pics"));
  {
    test::ScopedEnv relative("XDG_PICTURES_DIR", "pics");
    // A relative value is ignored, and the lookup goes on to the file.
    EXPECT_EQ(DesktopShareBridge::PicturesFolder(), fs::path("/data/pics"));
  }
}

}  // namespace
}  // namespace nk
