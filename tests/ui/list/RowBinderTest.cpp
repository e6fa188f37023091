// The list-row kit's binder: one row view, bound by its record, serves a list built in full
// and a recycled one alike.
#include "ui/list/RowBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/ScrollRect.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/list/RowView.h"
#include "ui/list/UIScrollContent.h"

namespace nk {
namespace {

using testing::kFrame;

struct Purchase {
  std::string item;
  int price = 0;
};

// A row that shows its record as "item:price" and counts its binds.
class PurchaseRow final : public Cloneable<PurchaseRow, RowView<Purchase>> {
 public:
  // The text of the last bind; a record that is not bound leaves it alone.
  std::string shown;
  int binds = 0;
  void Bind(const Purchase& purchase) override {
    shown = purchase.item + ":" + std::to_string(purchase.price);
    ++binds;
  }
};

// A valid list record that carries no Purchase, used to reach a PurchaseRow with the wrong kind.
struct NotAPurchase : IUIScrollContentData {};

// A list 400 units high; its inactive template row, 100 high, holds a PurchaseRow.
struct ListFixture {
  // The engine comes first because the members after it are built on it in this order.
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& view = test::MakeImage(canvas.gameObject(), "List", {}, {1080, 400});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = RectTransform::CreateChild(view.gameObject(), "Content");
  RectTransform& row = RectTransform::CreateChild(view.gameObject(), "Row");
  const std::vector<Purchase> purchases{{"ゆかた", 300}, {"タオル", 120}, {"アヒル", 80}};

  ListFixture() {
    scroll.horizontal = false;
    scroll.content = &content;
    // Both anchors and the pivot sit at the top edge, so the content hangs from there, grows
    // downward, and sizeDelta.y is its height.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.sizeDelta = {0, 100};
    row.gameObject().AddComponent<PurchaseRow>();
    row.gameObject().SetActive(false);
    engine.Step(kFrame);
  }
};

TEST(RowBinder, StackedRowsAreBoundInOrderAndClearedWithTheirContent) {
  ListFixture f;
  // Holds the copies made by BindStackedRows; ClearStackedRows needs the same list to take them
  // away again.
  std::vector<Ref<GameObject>> rows;
  BindStackedRows<PurchaseRow>(f.row.gameObject(), f.content, f.purchases, rows);
  ASSERT_EQ(rows.size(), 3u);
  const std::vector<std::string> expected{"ゆかた:300", "タオル:120", "アヒル:80"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PurchaseRow* shown = rows[i]->GetComponent<PurchaseRow>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shown, expected[i]) << i;
    EXPECT_TRUE(rows[i]->activeSelf()) << "the copies show, the template stays hidden";
  }
  EXPECT_FALSE(f.row.gameObject().activeSelf());
  EXPECT_EQ(f.row.gameObject().GetComponent<PurchaseRow>()->binds, 0) << "the template is never bound";
  // Three rows of 100 make 300, and the strict comparison asks for some height beyond them.
  EXPECT_GT(f.content.sizeDelta.y, 300) << "the content holds the three rows";

  ClearStackedRows(rows, &f.content);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(f.content.sizeDelta.y, 0);
}

TEST(RowBinder, TheSameRowViewServesTheRecycledList) {
  ListFixture f;
  UIScrollContent& list = f.view.gameObject().AddComponent<UIScrollContent>();
  list.objectTemplate = &f.row.gameObject();
  // More views than the three records, so some views have no record to show.
  list.viewCount = 5;
  const UIScrollContentDataList records = RowRecords(f.purchases);
  list.Initialize(records);
  f.engine.Step(kFrame);
  // Filled by each view's row index, since the order of viewList need not be the order of the
  // rows. Views outside 0 to 2 are skipped because they have no record and would index past the
  // vector.
  std::vector<std::string> shown(3);
  for (const Ref<UIScrollContentView>& view : list.viewList)
    if (view && view->Index() >= 0 && view->Index() < 3)
      shown[static_cast<std::size_t>(view->Index())] = static_cast<PurchaseRow&>(*view).shown;
  EXPECT_EQ(shown, (std::vector<std::string>{"ゆかた:300", "タオル:120", "アヒル:80"}));
}

// The second update takes the new index 1, but the text and the bind count stay from the first,
// because the record's kind does not match.
TEST(RowView, ARowOfAnotherKindLeavesTheViewAsItWas) {
  ListFixture f;
  PurchaseRow& view = *f.row.gameObject().GetComponent<PurchaseRow>();
  view.UpdateContent(0, std::make_shared<RowRecord<Purchase>>(Purchase{"ゆかた", 300}));
  view.UpdateContent(1, std::make_shared<NotAPurchase>());
  EXPECT_EQ(view.shown, "ゆかた:300");
  EXPECT_EQ(view.binds, 1);
  EXPECT_EQ(view.Index(), 1);
}

}  // namespace
}  // namespace nk
