// A vertical list of any number of rows shown through a fixed pool of row views, on the
// object of its scroll view. The views hang from the content's top edge, viewHeight apart;
// as the list scrolls, the views that fall off one end are rebound to the rows coming in at
// the other, so that after each move the pool holds rows s to s + viewCount - 1, where s is
// the row above the first visible one (s = round-half-even(offset / viewHeight) - 1). Views
// of rows outside the data stay in the pool, hidden.
#pragma once

#include <vector>

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

class UIScrollContent final : public Component {
 public:
  // The row view's template; its root object carries a UIScrollContentView.
  Ref<GameObject> objectTemplate;
  int viewCount = 10;
  float viewHeight = 100;
  std::vector<Ref<UIScrollContentView>> viewList;
  // The caller's rows: the list refers to them and reads their count as it goes, so the
  // caller keeps them alive until it releases the list.
  const UIScrollContentDataList* dataList = nullptr;
  int lastIndexStart = 0;
  Ref<ScrollRect> scroll;
  bool isInitialized = false;

  // Sizes the content for the rows, puts it back at the top and adds viewCount views bound
  // to the first rows. It never removes views: to show other rows, Release first. A null
  // list is an empty one.
  void Initialize(const UIScrollContentDataList* rows);
  void Initialize(const UIScrollContentDataList& rows) { Initialize(&rows); }
  // Destroys the pool.
  void Release();

  int rowCount() const { return dataList ? static_cast<int>(dataList->size()) : 0; }

 protected:
  void Awake() override;
  void OnDisable() override { Release(); }

 private:
  void OnScrolled();
  void Bind(UIScrollContentView& view, int row);
  std::shared_ptr<IUIScrollContentData> Row(int row) const;
  // A view made from the template, hanging from the content's top edge.
  UIScrollContentView* MakeView(RectTransform& content);
};

}  // namespace nk
