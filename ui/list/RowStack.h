// Rows of a short list, copies of one row template stacked from the top of a scroll view's
// content with a gap between them; the content grows to hold them. For lists that build
// all their rows at once (the recycled lists are UIScrollContent).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

inline constexpr float kRowStackGap = 20;

// A copy of the (inactive) template, active, as row index of count under content.
GameObject& AddStackedRow(GameObject& rowTemplate, RectTransform& content, std::size_t index, std::size_t count,
                          float gap = kRowStackGap);
// The rows gone: each destroyed, the content empty and back at its top.
void ClearStackedRows(std::vector<Ref<GameObject>>& rows, RectTransform* content);

// The T of each live row that has one, in row order.
template <class T>
std::vector<T*> StackedRowComponents(const std::vector<Ref<GameObject>>& rows) {
  std::vector<T*> found;
  for (const Ref<GameObject>& row : rows)
    if (row)
      if (T* component = row->GetComponent<T>()) found.push_back(component);
  return found;
}

// Fills the T of each live row again from the record of the same index: fill(T&, record).
template <class T, class Records, class Fill>
void RefillStackedRows(const std::vector<Ref<GameObject>>& rows, Records& records, Fill fill) {
  for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i)
    if (rows[i])
      if (T* component = rows[i]->GetComponent<T>()) fill(*component, records[i]);
}

}  // namespace nk
