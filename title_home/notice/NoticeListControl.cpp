#include "title_home/notice/NoticeListControl.h"

#include <algorithm>

#include "title_home/notice/NoticeItemControl.h"

namespace nk {
namespace {

constexpr float kRowGap = 20;

}  // namespace

GameObject& AddListRow(GameObject& rowTemplate, RectTransform& content, std::size_t index, std::size_t count) {
  GameObject& row = GameObject::Instantiate(rowTemplate, &content.gameObject());
  row.SetActive(true);
  const RectTransform* shape = RectTransform::Find(rowTemplate);
  const float height = shape ? shape->sizeDelta.y : 160;
  if (RectTransform* rect = RectTransform::Find(row)) {
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -kRowGap - static_cast<float>(index) * (height + kRowGap)};
  }
  content.sizeDelta.y = kRowGap + static_cast<float>(count) * (height + kRowGap);
  return row;
}

void NoticeListControl::Initialize(List list) {
  SetList(std::move(list));
  SetHoldInfoList();
  SetBadgeIconIsActive();
}

void NoticeListControl::SetHoldInfoList() {
  if (!rowTemplate || !content) return;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    GameObject& row = AddListRow(*rowTemplate, *content, i, list_.size());
    if (auto* item = row.GetComponent<NoticeItemControl>())
      item->Init(list_[i], WhileAlive(this, [this] { SetBadgeIconIsActive(); }));
    rows_.emplace_back(&row);
  }
}

void NoticeListControl::SetBadgeIconIsActive() {
  if (!newIcon) return;
  newIcon->SetActive(std::any_of(list_.begin(), list_.end(), [](const auto& n) { return !n->GetReceiveFlg(); }));
}

void NoticeListControl::ListDestroy() {
  for (Ref<GameObject>& row : rows_)
    if (row) row->Destroy();
  rows_.clear();
}

}  // namespace nk
