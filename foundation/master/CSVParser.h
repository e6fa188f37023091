// Splits the text of a master table into records of cells. The rules are the tables' file
// format, quirks included: every line-break form reads as CR LF, a quoted cell keeps its
// line breaks as CR LF, the character right after an opening quote is always content (so
// "" opens a cell that runs on to the next quote), and nothing is trimmed.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

class CSVParser {
 public:
  using Record = std::vector<std::string>;
  // The cells of one record, valid only during the call that receives them (they may
  // view the input text).
  using Cells = std::span<const std::string_view>;
  // A record's cells and the 1-based line of the file on which the record starts.
  using RecordHandler = std::function<void(Cells, int line)>;

  static std::vector<Record> Parse(std::string_view data);
  // The same, and the line on which each record starts, for messages.
  static std::vector<Record> Parse(std::string_view data, std::vector<int>& recordLines);
  // The records one by one, without keeping them: the tables read their rows this way.
  static void ForEachRecord(std::string_view data, const RecordHandler& onRecord);
};

}  // namespace nk
