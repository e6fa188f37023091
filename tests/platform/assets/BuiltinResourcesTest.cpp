/*
 * Checks that a resource path leads to one file below a single folder and that nothing outside it
 * can be named. The fixture writes a small tree, points the engine's BuiltinResources at it and
 * leaves one file a level higher. Find gives the file, Load its content, and LoadAsync hands the
 * same answer to a callback while the engine is stepped, with an empty optional for missing and
 * refused paths alike. The last test does without the fixture, because it needs the default
 * folder.
 */
#include "platform/assets/BuiltinResources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

// A resource folder of a few files, with a secret just outside it.
class BuiltinResourcesTest : public ::testing::Test {
 protected:
  BuiltinResourcesTest() {
    Write("Sound/Voice/vo_01_0001.wav", "wav");
    Write("Sound/Voice/vo_01_0001.ogg", "ogg");
    Write("Sound/Voice/vo_01_0002.ogg", "two");
    Write("Scenarios/Encrypted/story01", "story");
    Write("Sound/Voice/vo_01_0003/inner.txt", "a folder, not a resource");
    Write("Dots/..a.txt", "dots");
    std::ofstream(base.path() / "secret.txt") << "outside";
    resources.SetFolder(folder);
  }
  void Write(const std::string& path, const std::string& text) { testing::WriteFile(folder / path, text); }

  // Members are built in this order: folder needs base, and resources needs engine. The
  // constructor's body runs after all of them, so Write can already use folder.
  testing::TempFolder base;
  std::filesystem::path folder = base.path() / "resources";
  Engine engine;
  BuiltinResources& resources = BuiltinResources::Of(engine);
};

TEST_F(BuiltinResourcesTest, APathNamesAFileWithOrWithoutItsExtension) {
  struct Case {
    const char* path;
    const char* file;  // relative to the folder; null: not found
  };
  // Without an extension, vo_01_0001 matches both .ogg and .wav, and .ogg sorts first; with .wav
  // written out, that file is taken. vo_01_0003 exists only as a folder with a file inside, so it
  // is not found.
  const Case cases[] = {
      {"Sound/Voice/vo_01_0002", "Sound/Voice/vo_01_0002.ogg"},
      {"Sound/Voice/vo_01_0002.ogg", "Sound/Voice/vo_01_0002.ogg"},
      {"Sound/Voice/vo_01_0001", "Sound/Voice/vo_01_0001.ogg"},  // the first by name
      {"Sound/Voice/vo_01_0001.wav", "Sound/Voice/vo_01_0001.wav"},
      {"Scenarios/Encrypted/story01", "Scenarios/Encrypted/story01"},
      {"Dots/..a", "Dots/..a.txt"},
      {"Sound/Voice/vo_01_0009", nullptr},
      {"Sound/Voice/vo_01_000", nullptr},     // a prefix is not a name
      {"Sound/Voice/VO_01_0002", nullptr},    // names are compared exactly
      {"Sound/Voice", nullptr},               // a folder
      {"Sound/Voice/vo_01_0003", nullptr},    // a folder with a resource's name
      {"Nowhere/vo_01_0002", nullptr},
  };
  for (const Case& c : cases) {
    auto found = resources.Find(c.path);
    if (!c.file) {
      EXPECT_FALSE(found) << c.path;
      EXPECT_FALSE(resources.Load(c.path)) << c.path;
      continue;
    }
    ASSERT_TRUE(found) << c.path;
    EXPECT_EQ(*found, folder / c.file) << c.path;
  }
  auto loaded = resources.Load("Sound/Voice/vo_01_0002");
  ASSERT_TRUE(loaded);
  // The path is the one asked for, without the .ogg of the file that was read.
  EXPECT_EQ(loaded->path, "Sound/Voice/vo_01_0002");
  EXPECT_EQ(loaded->text(), "two");
}

// Names come from downloaded scripts and tables: nothing may reach outside the folder.
TEST_F(BuiltinResourcesTest, OnlyPlainRelativePathsAreLookedUp) {
  const std::string secret = (base.path() / "secret.txt").string();
  // The path with a zero byte needs its length given: 22 characters, the zero byte and .txt make
  // 27. Without the count the string would end at the zero byte and name an existing resource.
  const std::string refused[] = {
      "",
      secret,                        // absolute
      "/Sound/Voice/vo_01_0002",     // absolute again
      "../secret",
      "../secret.txt",
      "Sound/../../secret",
      "Sound/Voice/../vo_01_0002",   // even when it would stay inside
      "./Sound/Voice/vo_01_0002",
      "Sound//Voice/vo_01_0002",
      "Sound/Voice/",
      "Sound\\Voice\\vo_01_0002",
      "..\\secret",
      std::string("Sound/Voice/vo_01_0002\0.txt", 27),
      ".",
      "..",
  };
  LogCapture log;
  for (const std::string& path : refused) {
    EXPECT_FALSE(BuiltinResources::IsPlainPath(path)) << path;
    EXPECT_FALSE(resources.Find(path)) << path;
    EXPECT_FALSE(resources.Load(path)) << path;
  }
  EXPECT_TRUE(log.Contains("Built-in resource path refused"));
  // Two dots are refused only as a whole path part; inside a name, as in ..a or a..b, they are
  // allowed, and so are names beyond ASCII.
  for (const char* plain : {"a", "Sound/Voice/vo_01_0002", "Dots/..a", "a..b/c", "音声/声"})
    EXPECT_TRUE(BuiltinResources::IsPlainPath(plain)) << plain;
  EXPECT_TRUE(BuiltinResources::IsPlainName("vo_01_0002"));
  EXPECT_FALSE(BuiltinResources::IsPlainName("Voice/vo_01_0002"));
}

TEST_F(BuiltinResourcesTest, ALoadInTheBackgroundAnswersOnTheMainThreadFoundOrNot) {
  struct Answer {
    bool called = false;
    std::optional<BuiltinResource> resource;
    std::thread::id thread;
  };
  // The callbacks keep references to these, so they must live until all three have answered.
  Answer found, missing, refused;
  auto into = [](Answer& answer) {
    return [&answer](std::optional<BuiltinResource> r) {
      answer.called = true;
      answer.resource = std::move(r);
      answer.thread = std::this_thread::get_id();
    };
  };
  resources.LoadAsync("Scenarios/Encrypted/story01", into(found));
  // Missing and refused paths must call back too, or a caller waiting for an answer would wait
  // forever.
  resources.LoadAsync("Scenarios/Encrypted/story99", into(missing));
  resources.LoadAsync("../secret", into(refused));
  EXPECT_FALSE(found.called || missing.called || refused.called) << "never inside the call";
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return found.called && missing.called && refused.called; }));
  ASSERT_TRUE(found.resource);
  EXPECT_EQ(found.resource->text(), "story");
  EXPECT_FALSE(missing.resource) << "a missing file is answered as not found";
  EXPECT_FALSE(refused.resource);
  for (const Answer* a : {&found, &missing, &refused}) EXPECT_EQ(a->thread, std::this_thread::get_id());
}

TEST_F(BuiltinResourcesTest, ALoadWhoseOwnerDiedDoesNotCallBack) {
  auto owner = std::make_unique<LifeTracked>();
  bool called = false;
  // WhileAlive ties the callback to the owner. The handle still reaches done, so waiting on it
  // proves that the load has ended and that the silence is not just a load still running.
  auto handle = resources.LoadAsync("Sound/Voice/vo_01_0002", WhileAlive(owner.get(), [&](auto) { called = true; }));
  owner.reset();  // dead before any frame runs, so the worker's speed does not matter
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return handle.done(); }));
  EXPECT_FALSE(called);
}

// The folder the build fills from content/ is found without any setting.
TEST(BuiltinResources, TheDefaultFolderHoldsTheShippedSounds) {
  Engine engine;
  BuiltinResources& resources = BuiltinResources::Of(engine);
  EXPECT_EQ(resources.folder(), std::filesystem::path(NK_BINARY_DIR) / "resources");
  auto music = resources.Load("Sound/Bgm/MERLO_M01");
  ASSERT_TRUE(music);
  std::string error;
  // Decoding shows that the file holds usable audio and is not merely present; the length must be
  // within 0.0001 of 8.
  auto clip = AudioClip::Decode("MERLO_M01", music->data(), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_NEAR(clip->length(), 8.0, 1e-4);
}

}  // namespace
}  // namespace nk
