// The binder of the list-row kit for lists built in full: a copy of the (inactive) row
// template a record, stacked from the top of the content (AddStackedRow), its view (the
// template's component View) bound to the record. The rows are appended to rows, so a test
// or the list's owner finds them; ClearStackedRows lets them go.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/list/RowStack.h"

namespace nk {

// bind(View&, const record&) shows a record on its row.
template <class View, class Records, class Bind>
void BindStackedRows(GameObject& rowTemplate, RectTransform& content, const Records& records,
                     std::vector<Ref<GameObject>>& rows, Bind&& bind) {
  const std::size_t count = std::size(records);
  std::size_t index = 0;
  for (const auto& record : records) {
    GameObject& row = AddStackedRow(rowTemplate, content, index++, count);
    if (View* view = row.GetComponent<View>()) bind(*view, record);
    rows.emplace_back(&row);
  }
}

// For a view that binds its record itself (a RowView).
template <class View, class Records>
void BindStackedRows(GameObject& rowTemplate, RectTransform& content, const Records& records,
                     std::vector<Ref<GameObject>>& rows) {
  BindStackedRows<View>(rowTemplate, content, records, rows, [](View& view, const auto& record) { view.Bind(record); });
}

}  // namespace nk
