/*
 * Checks CommonWork's loading helpers against a live Engine: scenario texts, templates and their
 * copies, sprites, and the moment the component counts as initialized. A fixture installs
 * temporary built-in resources and puts CommonWork and ResourcesManager on one object. The tests
 * start a load, step frames where the answer comes later, then compare the result and often the
 * entries left in the ResourcesManager's load list. Results are written through references into a
 * test's locals, so each local must outlive the frames that fill it.
 */
#include "foundation/common/CommonWork.h"

#include <gtest/gtest.h>

#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/assets/ResourcesManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

using testing::StepUntil;

// Counts its wake-ups: a template's copy wakes, the template itself never does.
class Waker final : public Cloneable<Waker> {
 public:
  static inline int awakened = 0;

 protected:
  void Awake() override { ++awakened; }
};

class CommonWorkTest : public ::testing::Test {
 protected:
  // The references are bound in the order in which the members are declared: object needs a living
  // engine, and both components need object. Reordering the members would break this.
  CommonWorkTest()
      : object(engine.scenes().active().CreateObject("CommonWork")),
        work(object.AddComponent<CommonWork>()),
        resources(object.AddComponent<ResourcesManager>()) {
    // The tests below allow a load no more than 5 or 10 frames, so frames are made to wait for the
    // workers instead of racing them.
    engine.SetFramesWaitForWorkers(true);
    files.Add("Scenarios/Encrypted/adv_01_001.txt", "builtin script");
    // Lies one folder above the scenarios, so that "../secret" names a file that exists. A
    // not-found answer then comes from refusing the name, not from a missing file.
    files.Add("Scenarios/secret.txt", "not a scenario");
    files.Install(engine);
    // The counter is static and outlives each fixture, so every test starts it again from zero.
    Waker::awakened = 0;
  }

  struct Heard {
    int calls = 0;
    std::shared_ptr<const TextAsset> asset;
    std::vector<std::any> objects;
  };
  // The callback keeps a reference to heard, which must still be alive whenever the answer comes.
  // Calls are counted, not just noted, so that a second answer would show.
  CommonWork::StoryLoadObjectCallback Listen(Heard& heard) {
    return [&heard](std::shared_ptr<const TextAsset> asset, const std::vector<std::any>& objects) {
      ++heard.calls;
      heard.asset = std::move(asset);
      heard.objects = objects;
    };
  }

  Engine engine;
  test::TempResources files;
  GameObject& object;
  CommonWork& work;
  ResourcesManager& resources;
};

TEST_F(CommonWorkTest, StoryHandsOverABuiltinScenarioFileInTheSameFrame) {
  Heard heard;
  // No catalog content is installed here, so the built-in file answers before Story returns and no
  // Step is needed.
  CommonWork::Story(engine, Listen(heard), "adv_01_001", {std::string("adv_01_001")});
  ASSERT_EQ(heard.calls, 1);
  ASSERT_NE(heard.asset, nullptr);
  EXPECT_EQ(heard.asset->text(), "builtin script");
  EXPECT_EQ(heard.asset->name, "adv_01_001");
  ASSERT_EQ(heard.objects.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(heard.objects[0]), "adv_01_001") << "the caller's values pass through";
}

TEST_F(CommonWorkTest, StoryPrefersTheCatalogsAddress) {
  test::TempContent content;
  // Uses the same name as the built-in file but another text, so the text tells which source
  // answered.
  content.Add("adv_01_001", "catalog script", test::Cipher::Plain, {"default"});
  content.Install(engine);
  Heard heard;
  CommonWork::Story(engine, Listen(heard), "adv_01_001");
  EXPECT_EQ(heard.calls, 0) << "the catalog answers in a later frame";
  ASSERT_TRUE(StepUntil(engine, [&] { return heard.calls > 0; }, 10));
  EXPECT_EQ(heard.calls, 1);
  ASSERT_NE(heard.asset, nullptr);
  EXPECT_EQ(heard.asset->text(), "catalog script");
}

TEST_F(CommonWorkTest, StoryReportsAFileFoundNowhereOrOutsideItsFolderAsNotFound) {
  // Besides a plain unknown name, these are names that climb out of the folder, leave it and come
  // back, go into a subfolder, are empty or are absolute. "../Encrypted/adv_01_001" would lead
  // back to an existing file and is refused all the same.
  const char* names[] = {"adv_09_999", "../secret", "../Encrypted/adv_01_001", "sub/adv_01_001", "", "/etc/passwd"};
  for (const char* name : names) {
    LogCapture log;
    Heard heard;
    CommonWork::Story(engine, Listen(heard), name, {1});
    // The result of StepUntil is not needed, since the call count is checked right after; the loop
    // only gives a late answer time to come.
    StepUntil(engine, [&] { return heard.calls > 0; }, 5);
    EXPECT_EQ(heard.calls, 1) << name << ": the caller hears back once";
    EXPECT_EQ(heard.asset, nullptr) << name;
    // The caller's value comes back even when no file was found.
    EXPECT_EQ(heard.objects.size(), 1u);
    EXPECT_TRUE(log.Contains("Scenario file")) << name;
  }
}

TEST_F(CommonWorkTest, IsInitializedOneFrameAfterInitAndLoadWithASoundManager) {
  EXPECT_FALSE(work.isInitialize());
  engine.tasks().Start(work.initAndLoad(), "init");
  EXPECT_FALSE(work.isInitialize());
  engine.Step(1.0 / 60);
  EXPECT_FALSE(work.isInitialize()) << "no sound manager yet";
  // Adding the SoundManager changes the answer at once, without another frame: initAndLoad had
  // finished its part in the step before, and only this condition was open.
  engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
  EXPECT_TRUE(work.isInitialize());
  EXPECT_TRUE(work._bInitUserData);
}

TEST_F(CommonWorkTest, TemplatesLoadThroughTheCacheAndCopiesWake) {
  ObjectTemplateLibrary::Of(engine).Register("Prefabs/Adv/SelectButton", [](GameObject& root) {
    root.AddComponent<Waker>();
    root.AddChild("Text");
  });
  std::shared_ptr<const ObjectTemplate> found;
  // The coroutine takes its data as parameters because a coroutine does not keep a lambda's
  // captures alive. The referenced objects themselves must still outlive the task.
  auto load = [](CommonWork& w, std::shared_ptr<const ObjectTemplate>& into) -> Task<void> {
    into = co_await w.LoadTemplateNoInstantiate("Prefabs/Adv", "SelectButton", 4);
  };
  engine.tasks().Start(load(work, found), "load");
  ASSERT_TRUE(StepUntil(engine, [&] { return found != nullptr; }, 10));
  EXPECT_EQ(Waker::awakened, 0) << "a template stays asleep";
  // The cache returns the very same shared object, found by its name without the folder.
  EXPECT_EQ(resources.GetAsset<ObjectTemplate>("SelectButton", ""), found);
  EXPECT_EQ(resources.loadList[0]->level, 4);

  GameObject* copy = nullptr;
  auto make = [](CommonWork& w, GameObject*& into) -> Task<void> {
    into = co_await w.LoadTemplate("Prefabs/Adv", "SelectButton", 4);
  };
  // Start runs the task up to its first suspension. The template is already cached, so nothing
  // suspends and the copy exists before the next Step.
  engine.tasks().Start(make(work, copy), "copy");
  ASSERT_NE(copy, nullptr) << "cached: at once";
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(&copy->scene(), &engine.scenes().active());
  EXPECT_NE(copy->Find("Text"), nullptr);
  EXPECT_EQ(Waker::awakened, 1);

  // Straight from the built-in resources: not cached, a copy kept in obj.
  GameObject* made = nullptr;
  auto async = [](CommonWork& w, GameObject*& into) -> Task<void> { into = co_await w.LoadTemplateAsync("Prefabs/Adv/SelectButton"); };
  engine.tasks().Start(async(work, made), "async");
  ASSERT_TRUE(StepUntil(engine, [&] { return made != nullptr; }, 10));
  EXPECT_EQ(work.obj.get(), made);
  EXPECT_EQ(Waker::awakened, 2);
  // The overload with a single path returns its copy directly. The next line's path would lead to
  // the same template, but a path with ".." is refused.
  EXPECT_NE(work.LoadTemplate("Prefabs/Adv/SelectButton"), nullptr);
  EXPECT_EQ(work.LoadTemplate("Prefabs/Adv/../Adv/SelectButton"), nullptr);
  // Still only the entry of the first cached load: the loads by full path add nothing to the list.
  EXPECT_EQ(resources.GetLoadListCount(), 1);

  // A missing template: none, with an error line.
  LogCapture log;
  // Starts as a valid pointer, so that null afterwards proves the task wrote it. Null cannot
  // signal the end of the task, which is why a separate flag does.
  GameObject* missing = copy;
  bool ended = false;
  auto none = [](CommonWork& w, GameObject*& into, bool& done) -> Task<void> {
    into = co_await w.LoadTemplate("Prefabs/Adv", "NoSuchButton", 4);
    done = true;
  };
  engine.tasks().Start(none(work, missing, ended), "missing");
  ASSERT_TRUE(StepUntil(engine, [&] { return ended; }, 10));
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(log.Contains("NoSuchButton"));
}

TEST_F(CommonWorkTest, PicturesLoadAsSpritesOfTheirSize) {
  // Width and height differ so that swapping them would show.
  files.AddBytes("Image/bg_002.png", test::MakePng(12, 34));
  files.Add("Image/broken.png", "no picture");
  SpritePtr sprite = work.LoadSprite("Image/bg_002");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size, Vec2(12, 34));
  ASSERT_NE(sprite->texture, nullptr);
  EXPECT_EQ(sprite->texture->width(), 12);
  // A file that is there but is no picture gives null, just like a missing one.
  EXPECT_EQ(work.LoadSprite("Image/broken"), nullptr);
  EXPECT_EQ(work.LoadSprite("Image/none"), nullptr);

  SpritePtr still;
  auto load = [](CommonWork& w, SpritePtr& into) -> Task<void> { into = co_await w.LoadStillToSprite("Image", "bg_002"); };
  engine.tasks().Start(load(work, still), "still");
  ASSERT_TRUE(StepUntil(engine, [&] { return still != nullptr; }, 10));
  EXPECT_EQ(still->size, Vec2(12, 34));
  // The call passes no level, so the 2 is LoadStillToSprite's own choice.
  EXPECT_EQ(resources.loadList[0]->level, 2);
}

}  // namespace
}  // namespace nk
