// A row view that binds one kind of record, for the lists of the list-row kit: the same view
// serves a list stacked in full (BindStackedRows) and a recycled one (UIScrollContent over
// RowRecords), so a list changes form without its rows changing.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/scroll/IUIScrollContentData.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

// A record as the recycled list holds it.
template <class Record>
class RowRecord final : public IUIScrollContentData {
 public:
  explicit RowRecord(Record record) : value(std::move(record)) {}
  Record value;
};

// The records as rows of the recycled list, in order.
template <class Record>
UIScrollContentDataList RowRecords(const std::vector<Record>& records) {
  UIScrollContentDataList rows;
  rows.reserve(records.size());
  for (const Record& record : records) rows.push_back(std::make_shared<RowRecord<Record>>(record));
  return rows;
}

template <class Record>
class RowView : public UIScrollContentView {
 public:
  // Shows the record in the row's texts and pictures.
  virtual void Bind(const Record& record) = 0;

 protected:
  // A row of another kind of record leaves the view as it was.
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override {
    if (const auto* row = dynamic_cast<const RowRecord<Record>*>(data.get())) Bind(row->value);
  }
};

}  // namespace nk
