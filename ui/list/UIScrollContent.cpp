/*
 * Shows a long list with a fixed pool of row views. Initialize sizes the content for all rows and
 * binds the first viewCount of them; each scroll then moves views from one end of the pool to the
 * other and binds them to the rows coming in. lastIndexStart, the row of the topmost view, links
 * one scroll to the next. The rows are held by pointer, so they must outlive their use here, and
 * Release comes before another Initialize, which appends to the pool.
 */
#include "ui/list/UIScrollContent.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/text/Rounding.h"

namespace nk {
namespace {

// Rows this far from the top stand for any offset beyond: the row arithmetic stays in int.
constexpr float kRowLimit = 1e8f;

}  // namespace

void UIScrollContent::Awake() {
  scroll = GetComponent<ScrollRect>();
  if (!scroll) {
    Log::Error("{}: a recycled list needs a scroll view on its object", gameObject().Path());
    return;
  }
  scroll->onValueChanged.AddListener(WhileAlive(this, [this](Vec2) { OnScrolled(); }));
}

void UIScrollContent::Initialize(const UIScrollContentDataList* rows) {
  dataList = rows;
  lastIndexStart = 0;
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) {
    Log::Error("{}: a recycled list without a scroll view content", gameObject().Path());
    return;
  }
  if (!objectTemplate) {
    Log::Error("{}: a recycled list without a row template", gameObject().Path());
    return;
  }
  content->SetSizeWithCurrentAnchors(Axis::Vertical, viewHeight * static_cast<float>(rowCount()));
  content->anchoredPosition = {0, 0};
  scroll->StopMovement();
  for (int i = 0; i < viewCount; ++i) {
    UIScrollContentView* view = MakeView(*content);
    // Leaves isInitialized false, so scrolling does nothing with a pool that was not completed.
    if (!view) return;
    Bind(*view, i);
    viewList.emplace_back(view);
  }
  isInitialized = true;
}

UIScrollContentView* UIScrollContent::MakeView(RectTransform& content) {
  GameObject& copy = GameObject::Instantiate(*objectTemplate, &content.gameObject());
  auto* view = copy.GetComponent<UIScrollContentView>();
  if (!view) {
    Log::Error("{}: the row template {} has no row view", gameObject().Path(), objectTemplate->name());
    copy.Destroy();
    return nullptr;
  }
  RectTransform& rect = RectTransform::Require(copy);
  // Anchored and pivoted at the top, so that Bind's offset counts down from the content's top
  // edge.
  rect.anchorMin.y = 1;
  rect.anchorMax.y = 1;
  rect.pivot = {0, 1};
  return view;
}

void UIScrollContent::Release() {
  for (const Ref<UIScrollContentView>& view : viewList)
    if (view) view->gameObject().Destroy();
  viewList.clear();
  isInitialized = false;
}

std::shared_ptr<IUIScrollContentData> UIScrollContent::Row(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  return (*dataList)[static_cast<std::size_t>(row)];
}

// Rows outside the list are allowed: the view is hidden and gets a null record. At a height of
// 100, row 3 sits at -300.
void UIScrollContent::Bind(UIScrollContentView& view, int row) {
  view.gameObject().SetActive(row >= 0 && row < rowCount());
  RectTransform::Require(view.gameObject()).anchoredPosition = {0, -viewHeight * static_cast<float>(row)};
  view.UpdateContent(row, Row(row));
}

void UIScrollContent::OnScrolled() {
  if (!isInitialized || !scroll || !scroll->content) return;
  // Views destroyed elsewhere must go first, as the sort below dereferences each one.
  std::erase_if(viewList, [](const Ref<UIScrollContentView>& view) { return !view; });
  if (viewList.empty()) return;
  const float a = std::clamp(RoundHalfEven(scroll->content->anchoredPosition.y / viewHeight), -kRowLimit, kRowLimit);
  // One row above the top is kept as a spare; at offset 0 the start is -1, a hidden view.
  const int start = static_cast<int>(a) - 1;
  const std::int64_t d = std::int64_t{lastIndexStart} - start;
  const std::int64_t moves = d < 0 ? -d : d;
  const auto pool = static_cast<std::int64_t>(viewList.size());
  auto byIndex = [](const Ref<UIScrollContentView>& x, const Ref<UIScrollContentView>& y) {
    return x->Index() < y->Index();
  };
  // From start 0 with 8 views of height 100, offset 300 gives start 2: the front view takes row 8,
  // the next row 9. For 30 moves, i jumps from 8 to 16.
  for (std::int64_t i = 0; i < moves; ++i) {
    // Once every view has moved, the views come round in the same order, each round moving
    // them all on by the pool's size: whole rounds are skipped, so that the last full round
    // (and what follows it) binds the final rows.
    if (i == pool) i = std::max(pool, (moves - pool) / pool * pool);
    std::stable_sort(viewList.begin(), viewList.end(), byIndex);
    if (d < 0) {
      Bind(*viewList.front(), static_cast<int>(lastIndexStart + viewCount + i));
    } else {
      Bind(*viewList.back(), static_cast<int>(lastIndexStart - 1 - i));
    }
  }
  lastIndexStart = start;
}

}  // namespace nk
