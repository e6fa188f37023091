// The home voice table: the character's spoken lines as talk scripts, by key (see
// VoiceTextConstants.h for the key bases; variants are base + number + "_" + character).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nk {

class HomeVoiceText {
 public:
  struct HomeVoiceTextData {
    std::string key;
    std::string value;
  };

  std::vector<HomeVoiceTextData> table;

  // The value of the first row with the key; MasterDataError when none has it.
  const std::string& GetText(std::string_view key) const;
  bool ContainsKey(std::string_view key) const;
  // The value of the row at a position; MasterDataError outside the list.
  const std::string& operator[](int index) const;
  void Add(std::string key, std::string text);
  void Clear() { table.clear(); }
};

}  // namespace nk
