/*
 * Checks how nested canvas groups fade and block what lies below them, and how a button calls its
 * click listeners. The groups are asked through static queries on a game object, which combine the
 * groups from there upwards until one ignores its parents. The button tests call OnPointerClick
 * directly, without a tap or an engine step, and a string or a counter records which listeners
 * ran.
 */
#include "platform/canvas/CanvasGroup.h"

#include <gtest/gtest.h>

#include "platform/canvas/Button.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// Canvas, dialog, panel and image are nested in that order, with the outer group on the dialog and
// the inner one on the panel. Members initialise in declaration order and build on earlier ones,
// so they must not be reordered.
struct Tree {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  GameObject& dialog = test::MakeRect(canvas.gameObject(), "Dialog", {}, {800, 600}).gameObject();
  GameObject& panel = test::MakeRect(dialog, "Panel", {}, {400, 300}).gameObject();
  Image& image = test::MakeImage(panel, "Image", {}, {100, 100});
  CanvasGroup& outer = dialog.AddComponent<CanvasGroup>();
  CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
};

TEST(CanvasGroup, AlphaMultipliesDownTheTree) {
  Tree t;
  t.outer.SetAlpha(0.5f);
  t.inner.SetAlpha(0.5f);
  t.image.SetColor(Color(1, 1, 1, 0.8f));
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(t.image.gameObject()), 0.25f);
  // The groups' 0.5 * 0.5 times the 0.8 of the image's own colour.
  EXPECT_FLOAT_EQ(t.image.EffectiveAlpha(), 0.2f);

  t.inner.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(t.image.gameObject()), 0.5f);
  t.inner.ignoreParentGroups = false;
  // A disabled group counts as absent, so only the outer 0.5 is left.
  t.inner.SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(t.image.gameObject()), 0.5f);

  t.outer.SetAlpha(7);
  EXPECT_FLOAT_EQ(t.outer.alpha(), 1);
  t.outer.SetAlpha(-1);
  EXPECT_FLOAT_EQ(t.outer.alpha(), 0);
}

TEST(CanvasGroup, InteractableAndBlockingNeedEveryGroupAbove) {
  struct Case {
    bool outerOn, innerOn, innerIgnoresParents, expected;
  };
  for (const Case& c : {Case{true, true, false, true}, Case{false, true, false, false}, Case{true, false, false, false},
                        Case{false, true, true, true}, Case{false, false, true, false}}) {
    Tree t;
    Button& button = t.image.gameObject().AddComponent<Button>();
    t.outer.interactable = c.outerOn;
    t.inner.interactable = c.innerOn;
    t.outer.blocksRaycasts = c.outerOn;
    t.inner.blocksRaycasts = c.innerOn;
    // With parents ignored, an outer group that is off no longer matters (fourth case), but an
    // inner group that is off still blocks (fifth case).
    t.inner.ignoreParentGroups = c.innerIgnoresParents;
    EXPECT_EQ(CanvasGroup::InteractableOf(t.image.gameObject()), c.expected);
    EXPECT_EQ(CanvasGroup::BlocksRaycastsOf(t.image.gameObject()), c.expected);
    EXPECT_EQ(button.IsInteractable(), c.expected);
  }
}

TEST(Button, ListenersAreAddedRemovedAndCleared) {
  Tree t;
  Button& button = t.image.gameObject().AddComponent<Button>();
  std::string calls;
  ListenerId a = button.onClick.AddListener([&] { calls += "a"; });
  button.onClick.AddListener([&] { calls += "b"; });
  PointerEventData click;
  button.OnPointerClick(click);
  EXPECT_EQ(calls, "ab");

  button.onClick.RemoveListener(a);
  button.OnPointerClick(click);
  EXPECT_EQ(calls, "abb");

  // Not interactable, itself or through a group: no click.
  button.SetInteractable(false);
  button.OnPointerClick(click);
  button.SetInteractable(true);
  t.outer.interactable = false;
  button.OnPointerClick(click);
  EXPECT_EQ(calls, "abb");
  t.outer.interactable = true;

  // A listener added while the listeners run first runs at the next click.
  button.onClick.AddListener([&] {
    calls += "c";
    button.onClick.AddListener([&] { calls += "d"; });
  });
  button.OnPointerClick(click);
  // This click adds only b and c to "abb"; the listener for d was added during it and has to wait.
  EXPECT_EQ(calls, "abbbc");

  button.onClick.RemoveAllListeners();
  EXPECT_EQ(button.onClick.listenerCount(), 0u);
  button.OnPointerClick(click);
  EXPECT_EQ(calls, "abbbc");
}

TEST(Button, ListenerOfADeadOwnerStopsRunning) {
  Tree t;
  Button& button = t.image.gameObject().AddComponent<Button>();
  int calls = 0;
  {
    auto owner = std::make_unique<Image>();
    button.onClick.AddListener(WhileAlive(owner.get(), [&] { ++calls; }));
    PointerEventData click;
    button.OnPointerClick(click);
  }
  // The owner died at the end of the block and nobody removed its listener by hand, so this second
  // click must leave the count at 1.
  PointerEventData click;
  button.OnPointerClick(click);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace nk
