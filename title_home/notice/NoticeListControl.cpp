#include "title_home/notice/NoticeListControl.h"

#include <algorithm>

#include "title_home/notice/NoticeItemControl.h"
#include "ui/list/RowStack.h"

namespace nk {
void NoticeListControl::Initialize(List list) {
  SetList(std::move(list));
  SetHoldInfoList();
  SetBadgeIconIsActive();
}

void NoticeListControl::SetHoldInfoList() {
  if (!rowTemplate || !content) return;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    GameObject& row = AddStackedRow(*rowTemplate, *content, i, list_.size());
    if (auto* item = row.GetComponent<NoticeItemControl>())
      item->Init(list_[i], WhileAlive(this, [this] { SetBadgeIconIsActive(); }));
    rows_.emplace_back(&row);
  }
}

void NoticeListControl::SetBadgeIconIsActive() {
  if (!newIcon) return;
  newIcon->SetActive(std::any_of(list_.begin(), list_.end(), [](const auto& n) { return !n->GetReceiveFlg(); }));
}

void NoticeListControl::ListDestroy() { ClearStackedRows(rows_, content.get()); }

}  // namespace nk
