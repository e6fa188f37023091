// The home voice table's component (a downloaded table), its synchronous VoiceText getter
// and the shuffle bags with which features pick a line variant 1..N without repeats
// (ShuffleBag over the engine's random numbers). The caller owns each bag (a list of
// numbers); the component only refills and draws from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/DataTable.h"
#include "foundation/master/TableText.h"

namespace nk {

class HomeVoiceTextComponent : public DataTable<HomeVoiceText> {
 public:
  // The line of the key once the table is parsed; the empty text (and the warning
  // "TableText key not found : <key>") for a key it lacks; the empty text before, while
  // the load starts.
  std::string VoiceText(std::string_view key = {});

  // numList becomes 1, 2, ..., maxCount (empty when maxCount is below 1).
  static void SetRandomList(int maxCount, std::vector<int>& numList);
  // Removes and returns a uniformly chosen entry of the bag, refilling an empty bag with
  // 1..maxCount first. maxCount matters only at a refill. An empty bag with maxCount below
  // 1 has nothing to draw: 0, which no list position is.
  int GetRandomListNum(int maxCount, std::vector<int>& numList);
  // Returns the list unchanged.
  static std::vector<int>& RemoveListNum(int removeNum, std::vector<int>& numList);
};

}  // namespace nk
