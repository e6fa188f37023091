// What the table objects share: the row list (`table`, or `list` where the tables name it
// so), a row appended from its cells through the row's field list, the lookups by a column
// (in file order, the first matching row winning) and by position.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "foundation/master/MasterDataError.h"
#include "platform/fields/CsvRowReader.h"
#include "platform/fields/FieldError.h"

namespace nk {

// The table object's row list.
template <class T>
auto& RowsOf(T& table) {
  if constexpr (requires { table.table; }) {
    return table.table;
  } else {
    return table.list;
  }
}

template <class T>
using RowOf = typename std::remove_cvref_t<decltype(RowsOf(std::declval<T&>()))>::value_type;

// Appends the row the cells hold. MasterDataError for a cell that does not convert.
template <class Row>
void AddRow(std::vector<Row>& rows, std::span<const std::string_view> cells) {
  try {
    ReadCsvRow(cells, rows.emplace_back());
  } catch (const FieldError& e) {
    rows.pop_back();
    throw MasterDataError(e.what());
  } catch (...) {
    rows.pop_back();
    throw;
  }
}

// The first row whose column equals value; null when none does.
template <class Row, class Column, class Value>
const Row* FindRow(const std::vector<Row>& rows, Column Row::*column, const Value& value) {
  for (const Row& row : rows)
    if (row.*column == value) return &row;
  return nullptr;
}

// The same; MasterDataError "<table>: no row with the <columnName> <value>" when none does.
template <class Row, class Column, class Value>
const Row& NeedRow(const std::vector<Row>& rows, Column Row::*column, const Value& value, std::string_view table,
                   std::string_view columnName) {
  if (const Row* row = FindRow(rows, column, value)) return *row;
  throw MasterDataError(fmt::format("{}: no row with the {} {}", table, columnName, value));
}

// The row at a position; MasterDataError "<table>: no row <index> of <count>" outside the list.
template <class Row>
const Row& RowAt(const std::vector<Row>& rows, int index, std::string_view table) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
    throw MasterDataError(fmt::format("{}: no row {} of {}", table, index, rows.size()));
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace nk
