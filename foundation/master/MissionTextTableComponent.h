// The component of a mission-text table: a CSV Parse and nothing else (readers use Get).
#pragma once

#include <memory>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/DataTable.h"

namespace nk {

template <class T>
class MissionTextTableComponent : public DataTable<T> {
 public:
  std::unique_ptr<T> Parse(std::string_view text) override {
    return CsvTableReader::Read<T>(text, 3, [](T& t, CsvTableReader::Record r) { t.Add(r); });
  }
};

}  // namespace nk
