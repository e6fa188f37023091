// A list of notices on the notice screen: the rows it builds from its list under the
// content parent, stacked from the top, and the list's indicator, shown while some notice
// is unread. The holding and the other notices are two of them.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "title_home/notice/NoticeContents.h"

namespace nk {

class NoticeListControl : public Component {
 public:
  using List = std::vector<std::shared_ptr<NoticeContents>>;

  // Inactive; each row is a copy of it.
  Ref<GameObject> rowTemplate;
  Ref<RectTransform> content;
  Ref<GameObject> newIcon;

  // Keeps the list, builds its rows and sets the indicator.
  void Initialize(List list);
  void SetList(List list) { list_ = std::move(list); }
  // Builds a row for every notice, in list order.
  void SetHoldInfoList();
  void SetBadgeIconIsActive();
  void ListDestroy();

  const List& list() const { return list_; }
  const std::vector<Ref<GameObject>>& rows() const { return rows_; }

 private:
  List list_;
  std::vector<Ref<GameObject>> rows_;
};

class HoldingInfoControl final : public NoticeListControl {
 public:
  void HoldingInfoListDestroy() { ListDestroy(); }
};

class OthersInfoControl final : public NoticeListControl {
 public:
  void OthersInfoListDestroy() { ListDestroy(); }
};

}  // namespace nk
