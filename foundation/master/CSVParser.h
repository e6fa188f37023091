// Splits the text of a master table into records of cells. The rules are the tables' file
// format, quirks included: every line-break form reads as CR LF, a quoted cell keeps its
// line breaks as CR LF, the character right after an opening quote is always content (so
// "" opens a cell that runs on to the next quote), and nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nk {

class CSVParser {
 public:
  using Record = std::vector<std::string>;

  static std::vector<Record> Parse(std::string_view data);
  // The same, and the 1-based line of the file on which each record starts, for messages.
  static std::vector<Record> Parse(std::string_view data, std::vector<int>& recordLines);
};

}  // namespace nk
