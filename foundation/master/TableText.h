// The text table: every user-visible text that is not drawn into an image, by snake_case
// key. Values may hold format holes {0}, {1} that callers fill; a value with a line break
// holds CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nk {

class TableText {
 public:
  struct TextData {
    std::string key;
    std::string value;
  };

  std::vector<TextData> table;

  // The value of the first row with the key (exact comparison). Throws MasterDataError
  // when no row has it; callers that are not sure test ContainsKey first.
  const std::string& GetText(std::string_view key) const;
  bool ContainsKey(std::string_view key) const;
  void Add(std::string key, std::string text);
  void Clear() { table.clear(); }

 private:
  const TextData* Find(std::string_view key) const;
};

}  // namespace nk
