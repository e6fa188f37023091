#include "platform/input/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RaycastFilter.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// Lets nothing through, as a touch-ignoring button does.
class MissEverywhere : public Cloneable<MissEverywhere>, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2) const override { return false; }
};

std::string HitName(Engine& engine, Vec2 point) {
  RaycastResult hit = InputSystem::Of(engine).raycaster().Raycast(point);
  return hit.isValid() ? hit.gameObject->name() : "-";
}

struct Screen2 {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);  // 1080 x 1920, centre (540, 960)
  Image& back = test::MakeImage(canvas.gameObject(), "Back", {}, {1080, 1920});
  Image& button = test::MakeImage(canvas.gameObject(), "Button", {0, 0}, {200, 100});
  Image& label = test::MakeImage(button.gameObject(), "Label", {0, 0}, {100, 50});
};

TEST(GraphicRaycaster, LaterSiblingsAndChildrenAreOnTop) {
  Screen2 s;
  EXPECT_EQ(HitName(s.engine, {540, 960}), "Label");
  EXPECT_EQ(HitName(s.engine, {540 + 80, 960}), "Button");
  EXPECT_EQ(HitName(s.engine, {10, 10}), "Back");
  EXPECT_EQ(HitName(s.engine, {-1, 10}), "-");

  // Edges count as inside.
  EXPECT_EQ(HitName(s.engine, {540 + 100, 960 + 50}), "Button");

  // Reordering the siblings puts the button under the back panel.
  s.button.gameObject().SetAsFirstSibling();
  EXPECT_EQ(HitName(s.engine, {540, 960}), "Back");
}

TEST(GraphicRaycaster, SkipsWhatCannotBeHit) {
  struct Case {
    const char* what;
    void (*change)(Screen2&);
    const char* expected;
  };
  const Case cases[] = {
      {"not a raycast target", [](Screen2& s) { s.label.raycastTarget = false; }, "Button"},
      {"disabled graphic", [](Screen2& s) { s.label.SetEnabled(false); }, "Button"},
      {"inactive object", [](Screen2& s) { s.label.gameObject().SetActive(false); }, "Button"},
      {"inactive parent", [](Screen2& s) { s.button.gameObject().SetActive(false); }, "Back"},
      {"destroyed this frame", [](Screen2& s) { s.label.gameObject().Destroy(); }, "Button"},
      {"group not blocking", [](Screen2& s) { s.button.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, "Back"},
      {"group not interactable still blocks",
       [](Screen2& s) { s.button.gameObject().AddComponent<CanvasGroup>().interactable = false; }, "Label"},
      {"a child group cannot undo its parent's",
       [](Screen2& s) {
         s.button.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         s.label.gameObject().AddComponent<CanvasGroup>();
       },
       "Back"},
      {"unless it ignores its parents",
       [](Screen2& s) {
         s.button.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         s.label.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       "Label"},
      {"filter on the parent", [](Screen2& s) { s.button.gameObject().AddComponent<MissEverywhere>(); }, "Back"},
      {"scaled to nothing", [](Screen2& s) { s.button.rectTransform().SetLocalScale({0, 0, 1}); }, "Back"},
      {"canvas disabled", [](Screen2& s) { s.canvas.GetComponent<Canvas>()->SetEnabled(false); }, "-"},
  };
  for (const Case& c : cases) {
    Screen2 s;
    ASSERT_EQ(HitName(s.engine, {540, 960}), "Label");  // the raycast's node cache is built
    c.change(s);
    EXPECT_EQ(HitName(s.engine, {540, 960}), c.expected) << c.what;
  }
}

TEST(GraphicRaycaster, SeesChangesOfTheTreeAtOnce) {
  Screen2 s;
  ASSERT_EQ(HitName(s.engine, {540, 960}), "Label");
  // A new container, empty at first, then holding an image.
  RectTransform& layer = test::MakeRect(s.canvas.gameObject(), "Layer", {}, {10, 10});
  EXPECT_EQ(HitName(s.engine, {540, 960}), "Label");
  test::MakeImage(layer.gameObject(), "Popup", {0, 0}, {400, 400});
  EXPECT_EQ(HitName(s.engine, {540, 960}), "Popup");
  // Moved, resized or rotated without any change of structure.
  layer.anchoredPosition = {300, 0};
  EXPECT_EQ(HitName(s.engine, {540, 960}), "Label");
  EXPECT_EQ(HitName(s.engine, {540 + 450, 960}), "Popup");
  layer.gameObject().transform().localScale = {0.1f, 0.1f, 1};
  EXPECT_EQ(HitName(s.engine, {540 + 450, 960}), "Back");
  layer.gameObject().transform().localScale = Vec3::One();
  layer.gameObject().SetAsFirstSibling();
  EXPECT_EQ(HitName(s.engine, {540 + 450, 960}), "Back");
  s.back.SetEnabled(false);
  EXPECT_EQ(HitName(s.engine, {540 + 450, 960}), "Popup");
  s.back.gameObject().Destroy();
  s.engine.Step(1.0 / 60);
  EXPECT_EQ(HitName(s.engine, {10, 10}), "-");
}

TEST(GraphicRaycaster, MaskHidesTheSubtreeOutsideIt) {
  Screen2 s;
  RectTransform& viewport = test::MakeRect(s.canvas.gameObject(), "Viewport", {0, 0}, {400, 400});
  viewport.gameObject().AddComponent<RectMask2D>();
  test::MakeImage(viewport.gameObject(), "Row", {0, 300}, {400, 300});  // half inside
  EXPECT_EQ(HitName(s.engine, {540, 960 + 190}), "Row");
  EXPECT_EQ(HitName(s.engine, {540, 960 + 210}), "Back");
  viewport.GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(HitName(s.engine, {540, 960 + 210}), "Row");
}

// One subtree of the canvas holding children outside their parents, a mask, and siblings
// that overlap an earlier sibling's child. Centres relative to the screen's (540, 960).
struct Layers {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& back = test::MakeImage(canvas.gameObject(), "Back", {}, {1080, 1920});
  RectTransform& group = test::MakeRect(canvas.gameObject(), "Group", {}, {100, 100});  // no graphic
  Image& far = test::MakeImage(group.gameObject(), "Far", {400, 0}, {50, 50});
  Image& farther = test::MakeImage(far.gameObject(), "Farther", {0, 300}, {50, 50});
  RectTransform& viewport = test::MakeRect(group.gameObject(), "Viewport", {-300, 0}, {200, 200});
  Image& inside = test::MakeImage(viewport.gameObject(), "Inside", {}, {300, 100});
  Image& near = test::MakeImage(group.gameObject(), "Near", {}, {80, 80});     // x 500..580
  Image& over = test::MakeImage(near.gameObject(), "Over", {}, {40, 40});      // x 520..560
  Image& late = test::MakeImage(group.gameObject(), "Late", {20, 0}, {60, 60});  // x 530..590
};

TEST(GraphicRaycaster, ChildrenOutsideTheirParentsAreHitUnlessMasked) {
  struct Case {
    Vec2 point;
    const char* expected;
  };
  const Case unmasked[] = {
      {{540 + 400, 960}, "Far"},
      {{540 + 400, 960 + 300}, "Farther"},  // outside its parent and its grandparent
      {{540 - 300, 960}, "Inside"},
      {{540 - 300 + 130, 960}, "Inside"},   // outside the viewport, which masks nothing yet
      {{540 + 5, 960}, "Late"},             // a later sibling above an earlier one's child
      {{540 - 15, 960}, "Over"},
      {{540 - 35, 960}, "Near"},
      {{540, 960 + 35}, "Near"},
      {{540 + 400, 960 - 300}, "Back"},
  };
  Layers s;
  for (const Case& c : unmasked) EXPECT_EQ(HitName(s.engine, c.point), c.expected) << c.point.x << "," << c.point.y;

  // A mask switched on after the raycast's node list was built.
  s.viewport.gameObject().AddComponent<RectMask2D>();
  const Case masked[] = {
      {{540 - 300, 960}, "Inside"},
      {{540 - 300 + 130, 960}, "Back"},
      {{540 - 35, 960}, "Near"},  // the masked subtree's later siblings are still searched
      {{540 + 400, 960 + 300}, "Farther"},
  };
  for (const Case& c : masked) EXPECT_EQ(HitName(s.engine, c.point), c.expected) << c.point.x << "," << c.point.y;

  // A subtree scaled to nothing, between siblings that can be hit.
  s.viewport.SetLocalScale({0, 0, 1});
  EXPECT_EQ(HitName(s.engine, {540 - 300, 960}), "Back");
  EXPECT_EQ(HitName(s.engine, {540 - 35, 960}), "Near");
  EXPECT_EQ(HitName(s.engine, {540 + 400, 960}), "Far");
}

TEST(GraphicRaycaster, CanvasesInSortingOrderThenHierarchyOrder) {
  Engine engine;
  RectTransform& low = test::MakeCanvas(engine, "Low", 0);
  RectTransform& high = test::MakeCanvas(engine, "High", 5);
  RectTransform& later = test::MakeCanvas(engine, "Later", 0);
  test::MakeImage(low.gameObject(), "LowImage", {}, {100, 100});
  test::MakeImage(high.gameObject(), "HighImage", {}, {100, 100});
  test::MakeImage(later.gameObject(), "LaterImage", {}, {200, 200});
  EXPECT_EQ(HitName(engine, {540, 960}), "HighImage");
  high.GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(HitName(engine, {540, 960}), "LaterImage");
  later.gameObject().SetSiblingIndex(0);
  EXPECT_EQ(HitName(engine, {540, 960}), "LowImage");
  EXPECT_EQ(HitName(engine, {540 + 90, 960}), "LaterImage");
}

TEST(GraphicRaycaster, ChangesInOneCanvasAreSeenWhileTheOthersKeepTheirLists) {
  Engine engine;
  RectTransform& menus = test::MakeCanvas(engine, "Menus", 0);
  RectTransform& dialogs = test::MakeCanvas(engine, "Dialogs", 5);
  test::MakeImage(menus.gameObject(), "MenuButton", {-200, 0}, {200, 100});
  RectTransform& layer = test::MakeRect(dialogs.gameObject(), "Layer", {}, {10, 10});
  const Vec2 left{540 - 200, 960}, right{540 + 200, 960};
  EXPECT_EQ(HitName(engine, left), "MenuButton");
  // Each canvas's own change is seen at once, whichever canvas was listed last.
  Image& popup = test::MakeImage(layer.gameObject(), "Popup", {200, 0}, {200, 100});
  EXPECT_EQ(HitName(engine, right), "Popup");
  EXPECT_EQ(HitName(engine, left), "MenuButton");
  test::MakeImage(menus.gameObject(), "Cover", {-200, 0}, {100, 50});
  EXPECT_EQ(HitName(engine, left), "Cover");
  EXPECT_EQ(HitName(engine, right), "Popup");
  // An object moved from one canvas to the other leaves one list and joins the other.
  popup.gameObject().SetParent(&menus.gameObject());
  EXPECT_EQ(HitName(engine, right), "Popup");
  popup.gameObject().SetActive(false);
  EXPECT_EQ(HitName(engine, right), "-");
  popup.gameObject().SetActive(true);
  popup.gameObject().SetParent(&layer.gameObject());
  popup.gameObject().SetAsFirstSibling();
  // A canvas of the menus' sorting order: the later root object is drawn over the earlier.
  RectTransform& under = test::MakeCanvas(engine, "Under", 0);
  test::MakeImage(under.gameObject(), "Wide", {}, {1080, 400});
  EXPECT_EQ(HitName(engine, left), "Wide") << "made later: drawn over the menus";
  under.gameObject().SetSiblingIndex(0);
  EXPECT_EQ(HitName(engine, left), "Cover") << "moved first: under them";
  EXPECT_EQ(HitName(engine, {540, 960 + 150}), "Wide");
  // A canvas destroyed is dropped; the others' lists hold.
  dialogs.gameObject().Destroy();
  engine.Step(1.0 / 60);
  EXPECT_EQ(HitName(engine, right), "Wide");
  EXPECT_EQ(HitName(engine, left), "Cover");
}

}  // namespace
}  // namespace nk
