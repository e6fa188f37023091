#include <gtest/gtest.h>

#include "app/App.h"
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

  SpineFixture() { engine.SetFramesWaitForWorkers(true); }
  bool Shown(const std::string& scene) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::Instance();
      return engine.scenes().active().name() == scene && t && !t->changing();
    });
  }
  std::string CurrentMenu() {
    MenuManager* m = MenuManager::Instance();
    return m && m->CurrentMenu() ? m->CurrentMenu()->gameObject().name() : "";
  }
};

TEST_F(SpineFixture, TheAppStartsOnTitleAndSwitchesDemoMenusByTappingMenuButtons) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  EXPECT_EQ(CurrentMenu(), "TitleMenu");
  SceneTransition::Instance()->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  EXPECT_EQ(CurrentMenu(), "MenuBlue");
  ASSERT_NE(InputSystem::Of(engine).Tap("ButtonToRed").object, nullptr);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return CurrentMenu() == "MenuRed" && !MenuManager::Instance()->isTransitioning; }));
  InputSystem::Of(engine).Tap("ButtonToBlue");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return CurrentMenu() == "MenuBlue" && !MenuManager::Instance()->isTransitioning; }));
  // The scene-wide services came along from the first scene.
  EXPECT_NE(engine.scenes().persistent().Find("SceneTransition", Inactive::Include), nullptr);
  EXPECT_NE(engine.scenes().persistent().Find("MainthreadDispatcher"), nullptr);
}

TEST_F(SpineFixture, ReloadingTheSameSceneStartsItAfresh) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  SceneTransition::Instance()->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  MenuManager* first = MenuManager::Instance();
  InputSystem::Of(engine).Tap("ButtonReload");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return SceneTransition::Instance()->changing(); }, 10));
  ASSERT_TRUE(Shown("Example2"));
  EXPECT_NE(MenuManager::Instance(), first) << "the new scene's manager took over";
  EXPECT_EQ(CurrentMenu(), "MenuBlue");
}

}  // namespace
}  // namespace nk
