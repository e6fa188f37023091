// The home scene's parts as the app builds them, on the demo scene "HomeParts": the header
// filled from the user status and counting a reward up, a drawer dragged open, the banners
// of the shipped table with their pictures, and the title bar of a feature screen.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "ui/banner/BannerScroll.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/SetHeaderState.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"
#include "ui/scene/SceneTransition.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

// Boots the whole app on a manual clock in a temporary folder. Members are built in the order they
// are declared: the folder has to exist before the app takes its settings from it, and the engine
// and input references are taken from the app once it is built.
struct HomePartsFixture : ::testing::Test {
  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  Engine& engine = app.engine();
  InputSystem& input = InputSystem::Of(engine);

  HomePartsFixture() { engine.SetFramesWaitForWorkers(true); }
  // The destructor body runs before the members are destroyed, so the workers get time to finish
  // while the app and its folder still exist.
  ~HomePartsFixture() override { engine.WaitForWorkers(5); }

  // The name alone is not enough, because a scene can already be active while the change to it is
  // still running. A missing transition counts as not ready, so it is looked up again on each
  // poll.
  bool Shown(const std::string& scene) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::InScene(engine);
      return engine.scenes().active().name() == scene && t && !t->changing();
    });
  }
  // A missing manager, no current menu or a transition under way all count as not there yet, so a
  // tap made after this meets a settled menu.
  bool MenuIs(const std::string& name) {
    return testing::StepUntil(engine, [&] {
      MenuManager* m = MenuManager::InScene(engine);
      return m && m->CurrentMenu() && m->CurrentMenu()->gameObject().name() == name && !m->isTransitioning;
    });
  }
  template <class T>
  T* Find() {
    return engine.scenes().active().FindObjectOfType<T>();
  }
  // A missing object or one without a Text gives "(none)", so a wrong name fails the comparison
  // with a readable value instead of dereferencing null.
  std::string TextOf(const char* name) {
    GameObject* object = engine.scenes().active().Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
};

TEST_F(HomePartsFixture, TheHeaderBarDrawersAndBannersWorkTogether) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  UserStatusManager& status = UserStatusManager::Of(engine);
  status.exp = 90;
  status.coin = 1280;
  status.character_id = 1;
  status.intimacy = {40, 10, 0, 0, 0};
  // Repeats the companion's own slot of the list above: character 1 has index 0, which holds 40.
  status.character_intimacy = 40;
  SceneTransition::InScene(engine)->To("HomeParts");
  ASSERT_TRUE(Shown("HomeParts"));
  ASSERT_TRUE(MenuIs("HomePartsMenu"));

  // The shipped ladders: level 2 runs from 40 to 100 experience.
  EXPECT_EQ(TextOf("Level"), "2");
  // 90 experience is 50 points into the 60 between 40 and 100, and 50 / 60 = 0.833.
  EXPECT_EQ(TextOf("ExpPercent"), "83%");
  EXPECT_EQ(TextOf("CoinCount"), "1280");
  NavigationBarManager* bar = NavigationBarManager::InScene(engine);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isOpen()) << "the home hides the title bar";

  input.Tap("RewardButton");
  // Leaves the count-up time to reach its final figures. The reward adds 40 experience, 120 coins
  // and 5 intimacy; 90 + 40 = 130 lies past the 100 that ends level 2, hence level 3 below.
  engine.StepSeconds(1);
  EXPECT_EQ(status.exp, 130);
  EXPECT_EQ(status.coin, 1400);
  EXPECT_EQ(status.intimacy[0], 45);
  EXPECT_EQ(status.lv, 3);
  EXPECT_EQ(TextOf("Level"), "3");
  EXPECT_EQ(TextOf("CoinCount"), "1400");

  // The right drawer dragged open by its handle.
  input.Press(0, {1028, 1100});
  // A frame is stepped after the press and after each move, so the drawer follows a drag from x
  // 1028 over 760 to 500 rather than one jump.
  engine.Step(testing::kFrame);
  input.Move(0, {760, 1100});
  engine.Step(testing::kFrame);
  input.Move(0, {500, 1100});
  engine.Step(testing::kFrame);
  input.Release(0);
  engine.StepSeconds(0.5);
  GameObject* rightDrawer = engine.scenes().active().Find("RightDrawer");
  ASSERT_NE(rightDrawer, nullptr);
  EXPECT_EQ(rightDrawer->GetComponent<MenuDrag>()->menuState, MenuDrag::MenuState::open);
  input.Tap("RightDrawerHandle");
  engine.StepSeconds(0.5);
  EXPECT_EQ(rightDrawer->GetComponent<MenuDrag>()->menuState, MenuDrag::MenuState::close);

  // The shipped banners, each with its drawn picture from the catalog.
  BannerScroll* banners = Find<BannerScroll>();
  ASSERT_NE(banners, nullptr);
  EXPECT_EQ(banners->bannerCount, 4);
  // The pictures may arrive later than the banners themselves, so this polls until no page is left
  // without a sprite.
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] {
    for (const auto& page : banners->itemList)
      if (!page->gameObject().GetComponent<Image>()->sprite()) return false;
    return true;
  }));

  input.Tap("FeatureButton");
  ASSERT_TRUE(MenuIs("HomePartsFeature"));
  EXPECT_TRUE(bar->isOpen());
  EXPECT_EQ(TextOf("NavigationBarTitle"), "歩数計");
  input.Tap("NavigationBarHelp");
  ASSERT_TRUE(testing::StepUntil(engine, [&] {
    UIDialogManager* dialogs = UIDialogManager::InScene(engine);
    return dialogs && dialogs->ActiveDialogCount() == 1;
  }));
  engine.StepSeconds(1);
  EXPECT_EQ(TextOf("Title"), "歩数計");
  input.Tap("MenuHelpDialogClose");
  engine.StepSeconds(1);
  input.Tap("NavigationBarBack");
  ASSERT_TRUE(MenuIs("HomePartsMenu"));
  EXPECT_FALSE(bar->isOpen());
  EXPECT_TRUE(RepositoryManager::InScene(engine)->userInformationRepository.isHomeActive);
}

}  // namespace
}  // namespace nk
