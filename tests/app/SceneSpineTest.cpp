/*
 * Steps the whole app frame by frame and checks how scenes, menus, pictures and a scrolling list
 * behave together. SceneTransition builds the next scene while the old one is still live, and the
 * new one is held back until its pictures are decoded. A test therefore asks for a scene, then
 * steps until Shown confirms it before touching its menus. Taps and drags go through InputSystem,
 * as a finger's would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/App.h"
#include "ui/kit/SceneKit.h"
#include "foundation/assets/PictureCache.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/demo/ScrollSample.h"
#include "ui/demo/ScrollSampleView.h"
#include "tests/support/TempFolder.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

struct SpineFixture : ::testing::Test {
  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  Engine& engine = app.engine();

  // Frames wait for the decoding threads, so results do not depend on how fast those threads run.
  SpineFixture() { engine.SetFramesWaitForWorkers(true); }
  // The name alone is not enough: the scene can be active while the transition is still running.
  bool Shown(const std::string& scene) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::InScene(engine);
      return engine.scenes().active().name() == scene && t && !t->changing();
    });
  }
  // Gives an empty string while there is no manager or no current menu, so it can be polled during
  // a scene change.
  std::string CurrentMenu() {
    MenuManager* m = MenuManager::InScene(engine);
    return m && m->CurrentMenu() ? m->CurrentMenu()->gameObject().name() : "";
  }
};

TEST_F(SpineFixture, TheAppStartsOnTitleAndSwitchesDemoMenusByTappingMenuButtons) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  EXPECT_EQ(CurrentMenu(), "TitleLogo") << "the logos come first";
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  EXPECT_EQ(CurrentMenu(), "MenuBlue");
  ASSERT_NE(InputSystem::Of(engine).Tap("ButtonToRed").object, nullptr);
  // Both conditions are needed, so that the next tap does not land in the middle of the switch.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return CurrentMenu() == "MenuRed" && !MenuManager::InScene(engine)->isTransitioning; }));
  InputSystem::Of(engine).Tap("ButtonToBlue");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return CurrentMenu() == "MenuBlue" && !MenuManager::InScene(engine)->isTransitioning; }));
  // The scene-wide services came along from the first scene.
  EXPECT_NE(engine.scenes().persistent().Find("SceneTransition", Inactive::Include), nullptr);
  EXPECT_NE(engine.scenes().persistent().Find("MainthreadDispatcher"), nullptr);
}

TEST_F(SpineFixture, TheNextScenesPicturesAreDecodedOffTheMainThreadAndThereBeforeItGoesLive) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  const std::size_t before = PictureCache::Of(engine).decodeCount();
  SceneTransition::InScene(engine)->To("Example2");
  // No frame is stepped between To and the checks below, so the load is seen just as it was built.
  SceneLoad& load = *SceneTransition::InScene(engine)->sceneLoadOperation;
  // Built: pictures the title shows (panel, dim) are on their images at once; the others
  // (the backdrop behind the blue and the red menus, the buttons) wait for a decode on a
  // worker thread, and so does the scene. Those of the screens and dialogs the scene hides as it
  // starts wait for their first show instead.
  std::vector<Image*> images = load.scene().FindObjectsOfType<Image>(Inactive::Include);
  // Counts an image that has a sprite but no texture yet, leaving out those whose fetch is put off
  // until they are shown.
  auto decoding = [](Image* i) { return i->sprite() && !i->sprite()->texture && !i->fetchPending(); };
  auto waiting = [&] { return std::count_if(images.begin(), images.end(), decoding); };
  const auto firstWaiting = std::find_if(images.begin(), images.end(), decoding);
  ASSERT_NE(firstWaiting, images.end());
  EXPECT_EQ(waiting(), 4) << "the backdrop behind both menus and the two buttons (the title's dialogs, which held the "
                             "button picture, are hidden and have not decoded it)";
  EXPECT_GT(std::count_if(images.begin(), images.end(), [](Image* i) { return i->fetchPending(); }), 0)
      << "the hidden screens' pictures wait for their first show";
  EXPECT_TRUE(load.scene().activationHeld());
  // A sprite set by the builder's code after the picture was asked for stays.
  Image* chosen = *firstWaiting;
  SpritePtr own = Sprite::Make("own", {4, 4}, std::make_shared<PixelTexture>("own", 1, 1, std::vector<std::uint8_t>(4, 9)));
  chosen->SetSprite(own);
  for (int i = 0; i < 2; ++i) {
    images.push_back(&load.scene().CreateObject("late").AddComponent<Image>());
    kit::SetPicture(*images.back(), kit::kDemoBackdropPicture);
  }
  // Of the 4 waiting, one got a finished sprite of its own and two late images joined: 4 - 1 + 2 =
  // 5.
  EXPECT_EQ(waiting(), 5);
  bool checked = false;
  Connection watch = engine.scenes().sceneActivated.Connect([&](const std::string&) {
    checked = true;
    EXPECT_EQ(waiting(), 0) << "every picture is there when the scene goes live";
  });
  ASSERT_TRUE(Shown("Example2"));
  // Proves the handler ran; otherwise its check could be skipped unnoticed.
  EXPECT_TRUE(checked);
  EXPECT_EQ(chosen->sprite(), own);
  EXPECT_EQ(images.back()->sprite()->texture, images[images.size() - 2]->sprite()->texture);
  // The two late images add no decode, as they share the backdrop's texture.
  EXPECT_EQ(PictureCache::Of(engine).decodeCount() - before, 2u) << "the backdrop and the button, once each";
}

TEST_F(SpineFixture, ReloadingTheSameSceneStartsItAfresh) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  MenuManager* first = MenuManager::InScene(engine);
  InputSystem::Of(engine).Tap("ButtonReload");
  // Wait for the change to begin first. The old scene has the same name, so Shown would otherwise
  // pass at once without any reload.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return SceneTransition::InScene(engine)->changing(); }, 10));
  ASSERT_TRUE(Shown("Example2"));
  EXPECT_NE(MenuManager::InScene(engine), first) << "the new scene's manager took over";
  EXPECT_EQ(CurrentMenu(), "MenuBlue");
}

TEST_F(SpineFixture, TheListDemoShowsItsFiftyRowsThroughRecycledViews) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !MenuManager::InScene(engine)->isTransitioning; }));
  GameObject* list = engine.scenes().Find("ScrollSample");
  ASSERT_NE(list, nullptr);
  const ScrollSample* sample = list->GetComponent<ScrollSample>();
  ASSERT_EQ(sample->rows().size(), 50u);
  auto shown = [&] {
    std::vector<std::string> out;
    for (ScrollSampleView* view : list->GetComponentsInChildren<ScrollSampleView>())
      out.push_back(view->indexText->text() + ":" + view->nameText->text());
    return out;
  };
  auto has = [&](const std::string& row) {
    const std::vector<std::string> rows = shown();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  };
  // Ten views for the first rows (one of them lifted above the first row, hidden, once the
  // list has scrolled).
  EXPECT_GE(shown().size(), 9u);
  EXPECT_TRUE(has("0:SampleName 0"));
  EXPECT_TRUE(has("8:SampleName 8"));
  // A drag up brings later rows in on the same views.
  InputSystem& input = InputSystem::Of(engine);
  const Vec2 at = RectTransform::Find(*list)->ScreenCenter() - Vec2(0, 150);
  input.Press(0, at);
  engine.Step(1.0 / 60);
  // Eight moves of 40 make a drag of 320 upwards, one per frame, so the list sees a moving finger
  // and not a jump.
  for (int s = 1; s <= 8; ++s) {
    input.Move(0, at + Vec2(0, 40.0f * s));
    engine.Step(1.0 / 60);
  }
  input.Release(0);
  // Gives the list time to come to rest before its offset is read.
  engine.StepSeconds(3);
  const float y = list->Find("Content")->GetComponent<RectTransform>()->anchoredPosition.y;
  ASSERT_GT(y, 300);
  // Rows are 100 high, so the offset gives the first row: at y = 520, 5.2 rounds to 5, and rows 5
  // and 8 must be showing.
  const int first = static_cast<int>(std::nearbyint(y / 100));
  EXPECT_TRUE(has(std::to_string(first) + ":SampleName " + std::to_string(first)));
  EXPECT_TRUE(has(std::to_string(first + 3) + ":SampleName " + std::to_string(first + 3)));
  EXPECT_FALSE(has("0:SampleName 0"));
  // Still ten views after the scroll: later rows reuse them, and none are added.
  EXPECT_EQ(list->Find("Content")->childCount(), 10u);
}

}  // namespace
}  // namespace nk
