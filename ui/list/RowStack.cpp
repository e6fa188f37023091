/*
 * Stacks active copies of a row template downwards from the content's top, sizing the content for
 * the full count at each call; clearing destroys the copies and resets the content.
 */
#include "ui/list/RowStack.h"

namespace nk {

GameObject& AddStackedRow(GameObject& rowTemplate, RectTransform& content, std::size_t index, std::size_t count,
                          float gap) {
  GameObject& row = GameObject::Instantiate(rowTemplate, &content.gameObject());
  row.SetActive(true);
  const RectTransform* shape = RectTransform::Find(rowTemplate);
  const float height = shape ? shape->sizeDelta.y : 0;
  if (RectTransform* rect = RectTransform::Find(row)) {
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    // With height 100 and gap 20, row 2 starts at -260, and three rows make the content 380 tall.
    rect->anchoredPosition = {0, -gap - static_cast<float>(index) * (height + gap)};
  }
  content.sizeDelta.y = gap + static_cast<float>(count) * (height + gap);
  return row;
}

void ClearStackedRows(std::vector<Ref<GameObject>>& rows, RectTransform* content) {
  for (Ref<GameObject>& row : rows)
    if (row) row->Destroy();
  rows.clear();
  if (!content) return;
  content->sizeDelta.y = 0;
  content->anchoredPosition.y = 0;
}

}  // namespace nk
