/*
 * Builds the rows for a list of notices and sets the indicator from the same list. Initialize
 * stores the list first because both later steps read list_. Each row's callback scans the list
 * again, so reading the last unread notice hides the indicator; an empty list hides it too.
 */
#include "title_home/notice/NoticeListControl.h"

#include <algorithm>

#include "title_home/notice/NoticeItemControl.h"
#include "ui/list/RowBinder.h"

namespace nk {
void NoticeListControl::Initialize(List list) {
  SetList(std::move(list));
  SetHoldInfoList();
  SetBadgeIconIsActive();
}

void NoticeListControl::SetHoldInfoList() {
  if (!rowTemplate || !content) return;
  BindStackedRows<NoticeItemControl>(*rowTemplate, *content, list_, rows_, [this](NoticeItemControl& item, const auto& notice) {
    item.Init(notice, WhileAlive(this, [this] { SetBadgeIconIsActive(); }));
  });
}

void NoticeListControl::SetBadgeIconIsActive() {
  if (!newIcon) return;
  newIcon->SetActive(std::any_of(list_.begin(), list_.end(), [](const auto& n) { return !n->GetReceiveFlg(); }));
}

void NoticeListControl::ListDestroy() { ClearStackedRows(rows_, content.get()); }

}  // namespace nk
