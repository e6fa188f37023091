/*
 * Checks a list that shows many rows through a small pool of views moved from row to row. The
 * fixture hangs a content of 100-unit rows in a 400-unit view; tests shift its offset by finger,
 * by velocity or by writing it directly, then step a frame so that the list reacts. The pool is
 * then compared with the start row worked out from the offset alone. Initialize has to come before
 * any of this, as it creates the views.
 */
#include "ui/list/UIScrollContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/text/Rounding.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

// The name carries the row's number, so the text on a view tells which row it was bound to.
struct NamedRow : IUIScrollContentData {
  explicit NamedRow(std::string n) : name(std::move(n)) {}
  std::string name;
};

// A row view that remembers what it was last shown and how often it was bound.
class RecordingView final : public Cloneable<RecordingView, UIScrollContentView> {
 public:
  std::string shown;
  int binds = 0;

 protected:
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override {
    // Reads the record unchecked as a NamedRow, which is what MakeRows creates. The test with a
    // null row holds only if the list does not call this for the empty entry.
    shown = static_cast<const NamedRow&>(*data).name;
    ++binds;
  }
};

UIScrollContentDataList MakeRows(int count) {
  UIScrollContentDataList rows;
  for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<NamedRow>("Row " + std::to_string(i)));
  return rows;
}

// A 400-unit-high list in the middle of the screen with its content hanging from the top.
struct ListFixture {
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& view = test::MakeImage(canvas.gameObject(), "List", {}, {1080, 400});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = RectTransform::CreateChild(view.gameObject(), "Content");
  UIScrollContent& list = view.gameObject().AddComponent<UIScrollContent>();
  UIScrollContentDataList rows;

  explicit ListFixture(int rowCount) : rows(MakeRows(rowCount)) {
    scroll.horizontal = false;
    scroll.content = &content;
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    // With the pivot at the top, offset 0 shows the first row and a growing y moves toward the
    // later ones.
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    RectTransform& row = RectTransform::CreateChild(view.gameObject(), "Row");
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    // The row height behind the numbers in the tests: offset / 100 is the number of rows scrolled
    // past.
    row.sizeDelta = {0, 100};
    row.gameObject().AddComponent<RecordingView>();
    row.gameObject().SetActive(false);
    list.objectTemplate = &row.gameObject();
    Frame();
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // The pool sorted by row index, because moving views from one end to the other leaves viewList
  // out of row order. The cast fits since each view is copied from the template with a
  // RecordingView.
  std::vector<RecordingView*> Views() const {
    std::vector<RecordingView*> out;
    for (const Ref<UIScrollContentView>& v : list.viewList) out.push_back(static_cast<RecordingView*>(v.get()));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    return out;
  }
  // After every scroll event the pool holds rows s .. s + 9, each placed at its row, shown
  // exactly when it is a data row, and bound to that row.
  void ExpectPoolFrom(int s) const {
    const std::vector<RecordingView*> views = Views();
    ASSERT_EQ(views.size(), 10u);
    for (int k = 0; k < 10; ++k) {
      RecordingView& v = *views[static_cast<std::size_t>(k)];
      const int row = s + k;
      SCOPED_TRACE(row);
      EXPECT_EQ(v.Index(), row);
      // Rows run downward from the top, so row 3 is at -300 and the hidden row -1 at +100.
      EXPECT_FLOAT_EQ(RectTransform::Find(v.gameObject())->anchoredPosition.y, -100.0f * static_cast<float>(row));
      const bool data = row >= 0 && row < static_cast<int>(rows.size());
      EXPECT_EQ(v.gameObject().activeSelf(), data);
      if (data) EXPECT_EQ(v.shown, "Row " + std::to_string(row));
    }
  }
  // One row before the rounded offset, which keeps a spare view above the visible rows. At offset
  // 250, 2.5 rounds to the even 2 and the start is 1; at 350, 3.5 rounds to 4 and the start is 3.
  int ExpectedStart() const { return static_cast<int>(RoundHalfEven(content.anchoredPosition.y / 100)) - 1; }
};

TEST(UIScrollContent, InitializeBindsTheFirstRowsAndTheFirstEventLiftsTheLastView) {
  ListFixture f(50);
  f.list.Initialize(f.rows);
  EXPECT_TRUE(f.list.isInitialized);
  // 50 rows of 100.
  EXPECT_FLOAT_EQ(f.content.rect().height, 5000);
  EXPECT_EQ(f.content.anchoredPosition, Vec2());
  const std::vector<RecordingView*> views = f.Views();
  ASSERT_EQ(views.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(views[static_cast<std::size_t>(i)]->Index(), i);
    EXPECT_EQ(views[static_cast<std::size_t>(i)]->shown, "Row " + std::to_string(i));
    const RectTransform* rect = RectTransform::Find(views[static_cast<std::size_t>(i)]->gameObject());
    EXPECT_EQ(rect->pivot, Vec2(0, 1));
    EXPECT_EQ(rect->anchorMin.y, 1);
  }
  // The first event at offset 0 moves the last view above the first row, hidden.
  f.Frame();
  f.ExpectPoolFrom(-1);
  EXPECT_EQ(f.list.lastIndexStart, -1);
}

TEST(UIScrollContent, ViewsAreReboundWhileScrollingDownAndUpPastThePool) {
  ListFixture f(50);
  f.list.Initialize(f.rows);
  f.Frame();
  // Each drag covers 300 units between these two points, upward from low and downward from high,
  // so six drags can move the list by up to 1800.
  const Vec2 low{540, 800}, high{540, 1100};
  // Finger drags toward the later rows, checked every frame.
  for (int drag = 0; drag < 6; ++drag) {
    f.input.Press(0, low);
    f.Frame();
    for (int s = 1; s <= 6; ++s) {
      f.input.Move(0, low + Vec2(0, 50.0f * s));
      f.Frame();
      f.ExpectPoolFrom(f.ExpectedStart());
    }
    f.input.Release(0);
    f.Frame();
  }
  EXPECT_GT(f.content.anchoredPosition.y, 1200) << "well past the ten views of the pool";
  // A fling down to the end, and back up to the top.
  f.scroll.SetVelocity({0, 20000});
  for (int i = 0; i < 240; ++i) {
    f.Frame();
    f.ExpectPoolFrom(f.ExpectedStart());
  }
  // The end of the list is the content's 5000 less the 400 in view.
  EXPECT_NEAR(f.content.anchoredPosition.y, 4600, 1);
  // 4600 / 100 - 1 = 45, so the pool holds rows 45 to 54 and the five from 50 on are hidden.
  f.ExpectPoolFrom(45);
  for (int drag = 0; drag < 3; ++drag) {
    f.input.Press(0, high);
    f.Frame();
    for (int s = 1; s <= 6; ++s) {
      f.input.Move(0, high - Vec2(0, 50.0f * s));
      f.Frame();
      f.ExpectPoolFrom(f.ExpectedStart());
    }
    f.input.Release(0);
    f.Frame();
  }
  f.scroll.SetVelocity({0, -20000});
  for (int i = 0; i < 240; ++i) f.Frame();
  EXPECT_NEAR(f.content.anchoredPosition.y, 0, 1);
  f.ExpectPoolFrom(-1);
}

TEST(UIScrollContent, AJumpOfMoreRowsThanThePoolLandsEveryViewOnItsRow) {
  ListFixture f(50);
  f.list.Initialize(f.rows);
  f.Frame();
  // Lets offsets outside the content stand, where another movement type could pull them back
  // before the check.
  f.scroll.movementType = MovementType::Unrestricted;
  // Going from 0 to 1700 moves the start from -1 to 16, so no view can keep its row. At -800 the
  // start is -9 and the pool ends at row 0, the single one shown.
  for (float y : {1700.0f, 4400.0f, 120.0f, 3900.0f, -800.0f, 0.0f}) {
    SCOPED_TRACE(y);
    f.content.anchoredPosition.y = y;
    f.Frame();
    f.ExpectPoolFrom(f.ExpectedStart());
  }
  // An offset far beyond any row binds nothing visible and costs no more than a pool.
  f.content.anchoredPosition.y = 1e12f;
  f.Frame();
  // ExpectPoolFrom cannot be used here: 1e12 / 100 = 1e10 does not fit in the int that
  // ExpectedStart returns.
  for (RecordingView* v : f.Views()) EXPECT_FALSE(v->gameObject().activeSelf());
  f.content.anchoredPosition.y = 0;
  f.Frame();
  f.ExpectPoolFrom(-1);
}

TEST(UIScrollContent, TheFirstRowStartsAtTheOffsetRoundedHalfToEven) {
  // Halves go to the even neighbour before 1 is taken off: 150 gives 1.5, then 2, then 1, while
  // 250 gives 2.5, then 2, and also 1. Below zero, -150 gives -1.5, then -2, then -3.
  const std::pair<float, int> cases[] = {{149, 0}, {150, 1}, {151, 1}, {250, 1}, {251, 2}, {350, 3}, {-150, -3}};
  for (auto [y, start] : cases) {
    SCOPED_TRACE(y);
    // A new list for each case, so the start cannot depend on the offset before.
    ListFixture f(50);
    f.list.Initialize(f.rows);
    f.scroll.movementType = MovementType::Unrestricted;
    f.content.anchoredPosition.y = y;
    f.Frame();
    EXPECT_EQ(f.list.lastIndexStart, start);
    f.ExpectPoolFrom(start);
  }
}

TEST(UIScrollContent, FewEmptyOrNoRows) {
  {
    ListFixture f(3);
    f.list.Initialize(f.rows);
    f.Frame();
    std::vector<RecordingView*> views = f.Views();
    ASSERT_EQ(views.size(), 10u);
    // The pool has its ten views even for three rows; the other seven are inactive.
    EXPECT_EQ(std::count_if(views.begin(), views.end(), [](auto* v) { return v->gameObject().activeSelf(); }), 3);
    f.scroll.movementType = MovementType::Unrestricted;
    f.content.anchoredPosition.y = 600;
    f.Frame();
    f.ExpectPoolFrom(5);  // hidden rows, still moved
  }
  // A null list must act like an empty one: no rows and no height, while the hidden views still
  // follow the offset.
  for (bool null : {false, true}) {
    SCOPED_TRACE(null ? "null list" : "empty list");
    ListFixture f(0);
    f.list.Initialize(null ? nullptr : &f.rows);
    EXPECT_EQ(f.list.rowCount(), 0);
    EXPECT_FLOAT_EQ(f.content.rect().height, 0);
    f.scroll.movementType = MovementType::Unrestricted;
    f.content.anchoredPosition.y = 300;
    f.Frame();
    f.ExpectPoolFrom(2);
  }
}

TEST(UIScrollContent, ANullRowKeepsWhatItsViewShowed) {
  ListFixture f(20);
  f.rows[12] = nullptr;
  f.list.Initialize(f.rows);
  f.scroll.movementType = MovementType::Unrestricted;
  f.content.anchoredPosition.y = 300;  // rows 2 .. 11
  f.Frame();
  f.content.anchoredPosition.y = 400;  // the view of row 2 takes row 12
  f.Frame();
  // The highest index, which is the view that has just moved from the top to the bottom.
  RecordingView* v = f.Views().back();
  EXPECT_EQ(v->Index(), 12);
  // Row 12 lies within the list, so the view shows although its entry is null, with the text of
  // the row it had before.
  EXPECT_TRUE(v->gameObject().activeSelf());
  EXPECT_EQ(v->shown, "Row 2");
}

TEST(UIScrollContent, InitializeAddsToThePoolAndReleaseEmptiesIt) {
  ListFixture f(50);
  f.list.Initialize(f.rows);
  // A second call without Release keeps the first ten views and adds ten more, so each of the rows
  // 0 to 9 has two.
  f.list.Initialize(f.rows);
  ASSERT_EQ(f.list.viewList.size(), 20u);
  std::vector<int> perRow(10);
  // Counted before any frame runs: the first one can move a view to row -1, which would index
  // outside the vector.
  for (const Ref<UIScrollContentView>& v : f.list.viewList) ++perRow[static_cast<std::size_t>(v->Index())];
  EXPECT_EQ(perRow, std::vector<int>(10, 2));
  // Collected beforehand because Release empties viewList. The destroyed flags are read before the
  // next frame, after which the content has no children left.
  std::vector<GameObject*> objects;
  for (const Ref<UIScrollContentView>& v : f.list.viewList) objects.push_back(&v->gameObject());

  f.list.Release();
  EXPECT_FALSE(f.list.isInitialized);
  EXPECT_TRUE(f.list.viewList.empty());
  for (GameObject* o : objects) EXPECT_TRUE(o->destroyed());
  f.Frame();
  EXPECT_EQ(f.content.gameObject().childCount(), 0u);

  // A disabled list lets its views go too.
  f.list.Initialize(f.rows);
  f.list.SetEnabled(false);
  EXPECT_TRUE(f.list.viewList.empty());
  EXPECT_FALSE(f.list.isInitialized);
}

}  // namespace
}  // namespace nk
