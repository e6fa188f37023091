/*
 * Tests a cache of loaded assets that is keyed by file name and sub name, not by folder. An
 * asynchronous load puts its entry into the list before the asset arrives, so later requests for
 * the same name wait for that entry and share its result; a failed load removes it again. Each
 * entry has a level by which groups are dropped, though an entry that is still loading survives
 * that. The fixture supplies small text files, and the tests step the engine until the started
 * tasks have delivered their results.
 */
#include "foundation/assets/ResourcesManager.h"

#include <gtest/gtest.h>

#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

using testing::StepUntil;
using Text = std::shared_ptr<const TextAsset>;

class ResourcesManagerTest : public ::testing::Test {
 protected:
  // The three files named or folded alike hold different texts, so a test can tell from the
  // content which folder an asset came from. The component is created first, in the initializer
  // list, because resources is a reference and must be bound there.
  ResourcesManagerTest() : resources(engine.scenes().active().CreateObject("ResourcesManager").AddComponent<ResourcesManager>()) {
    files.Add("Prefabs/Adv/BgCommon.txt", "common");
    files.Add("Prefabs/Adv/AdvBG.txt", "adv");
    files.Add("Prefabs/Other/AdvBG.txt", "other");
    files.Add("Prefabs/Adv/Level3.txt", "three");
    files.Install(engine);
    // Built-in files are read on worker threads: each frame waits for them.
    engine.SetFramesWaitForWorkers(true);
  }

  // Starts a load as a task and keeps its result.
  template <class T>
  std::shared_ptr<std::shared_ptr<const T>> Start(Task<std::shared_ptr<const T>> load, bool* ended = nullptr) {
    // The slot is shared between the task and the test, so it stays valid whichever of them
    // finishes first. It is null both before the load ends and after a load that found nothing; a
    // test that expects nothing has to pass ended to tell the two apart.
    auto result = std::make_shared<std::shared_ptr<const T>>();
    // The lambda captures nothing and takes what it needs as parameters, because parameters are
    // kept in the coroutine's frame while captures would die with the lambda object when Start
    // returns.
    auto run = [](Task<std::shared_ptr<const T>> task, std::shared_ptr<std::shared_ptr<const T>> into,
                  bool* done) -> Task<void> {
      *into = co_await std::move(task);
      if (done) *done = true;
    };
    engine.tasks().Start(run(std::move(load), result, ended), "load");
    return result;
  }

  Engine engine;
  test::TempResources files;
  // The component belongs to the object in the engine's active scene; this is just a reference to
  // it.
  ResourcesManager& resources;
};

// PathOf looks for the asset name inside the last part of the folder. For "Prefabs/AdvBgCommonSet"
// that part contains "BgCommon", so the folder itself is the path; for "BgCommon/Adv" the last
// part is "Adv", so the name is appended. FileNameOf returns what follows the last slash, which is
// the whole text without a slash and nothing after a trailing one.
TEST(ResourcesManagerPaths, AFolderWhoseLastPartHoldsTheNameIsThePath) {
  struct Case {
    const char* bundle;
    const char* asset;
    const char* path;
  };
  const Case cases[] = {
      {"Prefabs/Adv", "BgCommon", "Prefabs/Adv/BgCommon"},
      {"Prefabs/Adv/BgCommon", "BgCommon", "Prefabs/Adv/BgCommon"},
      {"Prefabs/AdvBgCommonSet", "BgCommon", "Prefabs/AdvBgCommonSet"},  // a substring is enough
      {"BgCommon/Adv", "BgCommon", "BgCommon/Adv/BgCommon"},             // only the last part counts
      {"Prefabs/Adv", "bgcommon", "Prefabs/Adv/bgcommon"},               // letter case counts
      {"Prefabs", "Adv/BgCommon", "Prefabs/Adv/BgCommon"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResourcesManager::PathOf(c.bundle, c.asset), c.path) << c.bundle;
  EXPECT_EQ(ResourcesManager::FileNameOf("Prefabs/Adv/BgCommon"), "BgCommon");
  EXPECT_EQ(ResourcesManager::FileNameOf("BgCommon"), "BgCommon");
  EXPECT_EQ(ResourcesManager::FileNameOf("Prefabs/"), "");
}

TEST_F(ResourcesManagerTest, AFolderAndNameLoadCachesTheAssetUnderItsFileName) {
  auto got = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv", "BgCommon", 4));
  // No frame has been stepped yet: the entry is made as the task starts, inside the Start call.
  ASSERT_EQ(resources.GetLoadListCount(), 1) << "the entry is there while it loads";
  EXPECT_FALSE(resources.loadList[0]->loaded);
  EXPECT_EQ(resources.loadList[0]->name, "BgCommon");
  ASSERT_TRUE(StepUntil(engine, [&] { return *got != nullptr; }, 10));
  EXPECT_EQ((*got)->text(), "common");
  EXPECT_EQ(resources.SearchIndex("BgCommon", ""), 0);
  EXPECT_EQ(resources.SearchIndex("Anything/BgCommon", ""), 0) << "folders are not part of the key";
  // The sub name is part of the key, so an entry stored with none is not found under "sub".
  EXPECT_EQ(resources.SearchIndex("BgCommon", "sub"), ResourcesManager::EMPTY);
  EXPECT_EQ(resources.SearchIndex("bgcommon", ""), ResourcesManager::EMPTY);
  EXPECT_EQ(resources.SearchIndex("NeverLoaded", ""), ResourcesManager::EMPTY);
  EXPECT_EQ(resources.loadList[0]->level, 4);
  EXPECT_EQ(resources.GetLoadResCount(), 1);
  EXPECT_EQ(resources.GetAsset<TextAsset>("BgCommon", ""), *got);
  EXPECT_EQ(resources.GetAsset<AudioClip>(0), nullptr) << "not of the asked type";
  resources.ClearLoadResCount();
  EXPECT_EQ(resources.GetLoadResCount(), 0);
}

TEST_F(ResourcesManagerTest, TwoRequestsInOneFrameShareOneLoad) {
  std::vector<Text> calledBack;
  auto first = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv", "AdvBG", 4));
  // The same file asked for through the other overload, as one full path. Both forms lead to the
  // file name "AdvBG", so this request joins the entry that is already loading, and its callback
  // still gets the asset.
  auto second = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv/AdvBG", 4, [&](Text t) { calledBack.push_back(t); }));
  EXPECT_EQ(resources.GetLoadListCount(), 1);
  ASSERT_TRUE(StepUntil(engine, [&] { return *first && *second; }, 10));
  EXPECT_EQ(*first, *second) << "the same object";
  EXPECT_EQ(calledBack, std::vector<Text>{*first});
}

TEST_F(ResourcesManagerTest, TheSameFileNameInAnotherFolderGivesTheFirstAsset) {
  auto adv = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv", "AdvBG", 4));
  ASSERT_TRUE(StepUntil(engine, [&] { return *adv != nullptr; }, 10));
  auto other = Start(resources.LoadAsync<TextAsset>("Prefabs/Other", "AdvBG", 4));
  // Read without a step in between: a cached entry completes the request while it is being
  // started.
  EXPECT_EQ(*other, *adv) << "found in the cache at once";
  EXPECT_EQ((*other)->text(), "adv");
  EXPECT_EQ(resources.Load<TextAsset>("Prefabs/Other/AdvBG", 1), *adv);
  EXPECT_EQ(resources.GetLoadListCount(), 1);
}

TEST_F(ResourcesManagerTest, AMissingPathLeavesNoEntryAndEndsEveryRequestWithNone) {
  // The callbacks are meant for a loaded asset, so a failed load must leave this at 0 although
  // both requests end.
  int callbacks = 0;
  bool firstEnded = false, secondEnded = false;
  auto first = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv", "Missing", 4, [&](Text) { ++callbacks; }),
                     &firstEnded);
  auto second = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv/Missing", 4, [&](Text) { ++callbacks; }),
                      &secondEnded);
  ASSERT_TRUE(StepUntil(engine, [&] { return firstEnded && secondEnded; }, 10))
      << "a request waiting for a load that fails ends too";
  EXPECT_EQ(*first, nullptr);
  EXPECT_EQ(*second, nullptr);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(resources.GetLoadListCount(), 0);
  // The failed load is counted once; the request that waited for it adds nothing.
  EXPECT_EQ(resources.GetLoadResCount(), 1);

  // A path that could leave the folder is not found either.
  bool ended = false;
  // The last part is "..", which does not contain "etc", so the joined path is
  // "Prefabs/../../etc".
  auto outside = Start(resources.LoadAsync<TextAsset>("Prefabs/../..", "etc", 4), &ended);
  ASSERT_TRUE(StepUntil(engine, [&] { return ended; }, 10));
  EXPECT_EQ(*outside, nullptr);
  EXPECT_EQ(resources.Load<TextAsset>("../Prefabs/Adv/AdvBG", 4), nullptr);
  EXPECT_EQ(resources.GetLoadListCount(), 0);
}

TEST_F(ResourcesManagerTest, UnloadingByLevelKeepsEntriesThatStillLoad) {
  ASSERT_NE(resources.Load<TextAsset>("Prefabs/Adv/AdvBG", 4), nullptr);
  ASSERT_NE(resources.Load<TextAsset>("Prefabs/Adv/Level3", 3), nullptr);
  // Left loading on purpose: it has the same level as AdvBG, so the next call shows that the
  // loading state, not the level, keeps it.
  auto pending = Start(resources.LoadAsync<TextAsset>("Prefabs/Adv/BgCommon", 4));
  ASSERT_EQ(resources.GetLoadListCount(), 3);

  resources.UnloadLevel(4);
  EXPECT_EQ(resources.SearchIndex("AdvBG", ""), ResourcesManager::EMPTY);
  EXPECT_NE(resources.SearchIndex("BgCommon", ""), ResourcesManager::EMPTY) << "still loading: kept";
  EXPECT_NE(resources.SearchIndex("Level3", ""), ResourcesManager::EMPTY);
  ASSERT_TRUE(StepUntil(engine, [&] { return *pending != nullptr; }, 10));

  // Strictly under: Level3 with level 3 goes, while BgCommon with level 4 stays even though it has
  // finished loading by now.
  resources.UnloadUnderLevel(4);
  EXPECT_EQ(resources.SearchIndex("Level3", ""), ResourcesManager::EMPTY);
  EXPECT_NE(resources.SearchIndex("BgCommon", ""), ResourcesManager::EMPTY);
  // The full path is accepted here and reduced to the file name, as in SearchIndex.
  resources.UnloadAsset("Prefabs/Adv/BgCommon", "");
  EXPECT_EQ(resources.GetLoadListCount(), 0);

  // Dropping only forgets: the asset lives on with whoever holds it, and a new request
  // loads it again.
  EXPECT_EQ((*pending)->text(), "common");
  ASSERT_NE(resources.Load<TextAsset>("Prefabs/Adv/BgCommon", 4), nullptr);
  // The old asset is still held by pending, so the new one cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(resources.Load<TextAsset>("Prefabs/Adv/BgCommon", 4), *pending);
  // Indexes outside the list, here -1 and 5 with one entry, are ignored and remove nothing.
  resources.UnloadAsset(-1);
  resources.UnloadAsset(5);
  EXPECT_EQ(resources.GetLoadListCount(), 1);
  resources.AllUnload();
  EXPECT_EQ(resources.GetLoadListCount(), 0);
}

TEST_F(ResourcesManagerTest, ALoadAtOnceCountsAndRefusesAnotherType) {
  auto text = resources.Load<TextAsset>("Prefabs/Adv/AdvBG", 2);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(resources.Load<AudioClip>("Prefabs/Adv/AdvBG", 2), nullptr) << "cached as a text asset";
  EXPECT_EQ(resources.Load<TextAsset>("Prefabs/Adv/Nothing", 2), nullptr);
  // Each of the three calls above counts: the one that loaded, the one refused for its type and
  // the one that found no file. Just the first leaves an entry.
  EXPECT_EQ(resources.GetLoadResCount(), 3);
  EXPECT_EQ(resources.GetLoadListCount(), 1);
}

TEST_F(ResourcesManagerTest, PicturesAndTemplatesComeThroughTheSameCache) {
  // Added after the fixture installed the folder, and still found by the load below.
  files.AddBytes("Image/bg_001.png", test::MakePng(16, 8));
  auto sprite = Start(resources.LoadAsync<Sprite>("Image", "bg_001", 4));
  ASSERT_TRUE(StepUntil(engine, [&] { return *sprite != nullptr; }, 10));
  EXPECT_EQ((*sprite)->size, Vec2(16, 8));
  EXPECT_EQ((*sprite)->name, "bg_001");

  // A template has no file: it is built by the function registered under its path, and its root
  // takes the last part of that path as its name. It must be registered before the first request
  // for it.
  ObjectTemplateLibrary::Of(engine).Register("Prefabs/Adv/SelectButton", [](GameObject& root) {
    root.AddChild("Text");
  });
  auto first = Start(resources.LoadAsync<ObjectTemplate>("Prefabs/Adv", "SelectButton", 4));
  auto second = Start(resources.LoadAsync<ObjectTemplate>("Prefabs/Adv", "SelectButton", 4));
  ASSERT_TRUE(StepUntil(engine, [&] { return *first && *second; }, 10));
  EXPECT_EQ(*first, *second);
  EXPECT_EQ((*first)->root().name(), "SelectButton");
  EXPECT_NE((*first)->root().Find("Text"), nullptr);
}

}  // namespace
}  // namespace nk
