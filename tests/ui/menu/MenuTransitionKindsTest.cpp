/*
 * Runs the real slide, content fade and fade transitions through a menu manager and checks what
 * each does to the objects on screen. The fixture registers menus and transitions by name. Each
 * test then initialises the manager, requests a switch from MenuBlue to MenuRed, and looks at
 * positions or alpha at the request, on the way or when covered, and at the end. Menus, items and
 * transitions are added before Init, so they are in place when the manager starts.
 */
#include <gtest/gtest.h>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuTransitionContentFade.h"
#include "ui/menu/MenuTransitionFade.h"
#include "ui/menu/MenuTransitionSlideOut.h"

namespace nk {
namespace {

struct KindsFixture : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scenes().active();
  MenuManager& manager = scene.CreateObject("MenuManager").AddComponent<MenuManager>();

  KindsFixture() {
    manager.autoInit = false;
    manager.firstMenuName = "MenuBlue";
  }
  Menu& AddMenu(const std::string& name) {
    GameObject& o = scene.CreateObject(name);
    RectTransform::Require(o);
    auto& menu = o.AddComponent<Menu>();
    manager.menuList.push_back(&menu);
    return menu;
  }
  template <class T>
  T& AddTransition(const std::string& name) {
    GameObject& o = scene.CreateObject(name);
    RectTransform& rect = RectTransform::Require(o);
    // The size is part of the test: the slide takes its travel from it, 1080 across and 1920 up.
    rect.sizeDelta = {1080, 1920};
    auto& t = o.AddComponent<T>();
    manager.transitionList.push_back(&t);
    // The first transition added becomes the default, which is what a request without a transition
    // name uses.
    if (!manager.defaultTransition) manager.defaultTransition = &t;
    return t;
  }
  void Init() {
    manager.StartTask(manager.Initialize());
    ASSERT_TRUE(testing::StepUntil(engine, [&] { return manager.isInitialized; }, 10));
    engine.Step(1.0 / 60);
  }
  bool Idle() { return testing::StepUntil(engine, [&] { return !manager.isTransitioning; }, 120); }
};

TEST_F(KindsFixture, SlideOutMovesItemsByTheTransitionsSizeAndBack) {
  Menu& blue = AddMenu("MenuBlue");
  Menu& red = AddMenu("MenuRed");
  auto& slide = AddTransition<MenuTransitionSlideOut>("SlideOut");
  // Creates the menu's item list on first use and appends to it afterwards, so blue's two items
  // share one component at indexes 0 and 1. The two empty values leave room for positions that the
  // slide works out itself.
  auto addItem = [](Menu& menu, Vec2 home, SlideOutDirection dir) -> RectTransform& {
    RectTransform& item = RectTransform::CreateChild(menu.gameObject(), "item");
    item.SetLocalPosition(Vec3(home.x, home.y, 0));
    auto* items = menu.gameObject().GetComponent<MenuTransitionSlideOutItems>();
    if (!items) items = &menu.gameObject().AddComponent<MenuTransitionSlideOutItems>();
    items->items.push_back({&item, dir, {}, {}});
    return item;
  };
  RectTransform& right = addItem(blue, {10, 20}, SlideOutDirection::Right);
  RectTransform& up = addItem(blue, {0, 0}, SlideOutDirection::Up);
  RectTransform& incoming = addItem(red, {5, 5}, SlideOutDirection::Left);
  Init();
  EXPECT_EQ(slide.offset, Vec2(1080, 1920)) << "the offset is the transition's own size";
  manager.Transition("MenuRed", "SlideOut");
  auto* blueItems = blue.gameObject().GetComponent<MenuTransitionSlideOutItems>();
  // Read straight after the request, before any frame: the targets are already worked out. Right
  // gives 10 + 1080 = 1090 with y kept at 20, Up gives 0 + 1920, and Left gives 5 - 1080 = -1075.
  EXPECT_EQ(blueItems->items[0].positionTo, Vec2(1090, 20)) << "the default direction moves right by the width";
  EXPECT_EQ(blueItems->items[1].positionTo, Vec2(0, 1920));
  EXPECT_EQ(red.gameObject().GetComponent<MenuTransitionSlideOutItems>()->items[0].positionTo, Vec2(-1075, 5));
  EXPECT_FLOAT_EQ(incoming.localPosition().x, -1075) << "the coming items wait off screen";
  // At Hide the way out is over, so the leaving items stand at their targets. They must later
  // return home, or MenuBlue would open with its items off screen the next time.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return slide.State == MenuTransition::TransitionState::Hide; }, 60));
  EXPECT_NEAR(right.localPosition().x, 1090, 1e-3f);
  ASSERT_TRUE(Idle());
  EXPECT_NEAR(incoming.localPosition().x, 5, 1e-3f);
  EXPECT_NEAR(right.localPosition().x, 10, 1e-3f) << "the leaving items go home at the end";
  EXPECT_NEAR(up.localPosition().y, 0, 1e-3f);
  EXPECT_FALSE(slide.gameObject().activeSelf()) << "idle slides keep their object inactive";
}

TEST_F(KindsFixture, ContentFadeAddsACanvasGroupAndEndsWithBothOpaque) {
  Menu& blue = AddMenu("MenuBlue");
  Menu& red = AddMenu("MenuRed");
  AddTransition<MenuTransitionContentFade>("ContentFade");
  Init();
  // Makes sure the group is absent first, so that finding one after the request shows the
  // transition added it.
  ASSERT_EQ(red.gameObject().GetComponent<CanvasGroup>(), nullptr);
  manager.Transition("MenuRed", "ContentFade");
  auto* redGroup = red.gameObject().GetComponent<CanvasGroup>();
  auto* blueGroup = blue.gameObject().GetComponent<CanvasGroup>();
  ASSERT_NE(redGroup, nullptr);
  ASSERT_NE(blueGroup, nullptr);
  // Stops partway through the fade, where blue's alpha lies strictly between 0 and 1.
  engine.StepSeconds(0.1);
  EXPECT_LT(blueGroup->alpha(), 1);
  EXPECT_GT(blueGroup->alpha(), 0);
  ASSERT_TRUE(Idle());
  EXPECT_FLOAT_EQ(redGroup->alpha(), 1);
  // The menu that left must be opaque again as well, or it would be invisible when next opened.
  EXPECT_FLOAT_EQ(blueGroup->alpha(), 1);
}

TEST_F(KindsFixture, FadeDrivesItsImagesAlpha) {
  AddMenu("MenuBlue");
  AddMenu("MenuRed");
  auto& fade = AddTransition<MenuTransitionFade>("Fade");
  // The fade is never handed this image; it works on the one attached to its own object.
  auto& image = fade.gameObject().AddComponent<Image>();
  // Three different colour channels and a zero alpha make it show if the fade writes more than the
  // alpha.
  image.SetColor(Color(0.1f, 0.2f, 0.3f, 0));
  Init();
  EXPECT_FALSE(fade.gameObject().activeSelf());
  manager.Transition("MenuRed");
  // The object was inactive after Init, so the request itself has to switch it on for the cover to
  // be drawn.
  EXPECT_TRUE(fade.gameObject().activeSelf());
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return fade.State == MenuTransition::TransitionState::Hide; }, 60));
  EXPECT_FLOAT_EQ(image.color().a, 1);
  EXPECT_FLOAT_EQ(image.color().r, 0.1f) << "the colour is kept";
  ASSERT_TRUE(Idle());
  // Back at alpha 0 and inactive, the fade is ready for another switch.
  EXPECT_FLOAT_EQ(image.color().a, 0);
  EXPECT_FALSE(fade.gameObject().activeSelf());
}

}  // namespace
}  // namespace nk
