/*
 * Checks the rules on story ids with tables of cases: bringing an id to its plain form, deciding
 * whether a story is locked, new or read, and naming the episode of a prerequisite. No engine or
 * server is needed, and each failing case prints its input.
 */
#include "scenario/lists/StoryIds.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

// The whole text must be an int32, so 2147483647 passes and 2147483648 does not, and one stray
// letter or leading space refuses the id. A minus sign is kept.
TEST(StoryIds, NormalisedIdsDropLeadingZerosAndRefuseWhatIsNoInt32) {
  const struct {
    const char* id;
    std::optional<std::string> normalised;
  } cases[] = {
      {"01001", "1001"}, {"1001", "1001"}, {"100101", "100101"}, {"0", "0"}, {"000", "0"},
      {"2147483647", "2147483647"}, {"2147483648", std::nullopt}, {"", std::nullopt},
      {"11001a", std::nullopt}, {" 11001", std::nullopt}, {"-3", "-3"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizedScenarioId(c.id), c.normalised) << c.id;
}

// The unlock rule and the new mark, level below / at / above the need, with and without a
// story to read first.
TEST(StoryIds, AStoryUnlocksAtItsLevelOnceItsPrerequisiteIsRead) {
  // Fields left out keep their defaults, so a row without a prerequisite has none. "00" counts as
  // none too, and a need of -1 is met at level 1.
  const struct {
    StoryUnlockInput in;
    StoryState state;
  } cases[] = {
      {{.level = 2, .qualifyLv = 3}, StoryState::Locked},
      {{.level = 3, .qualifyLv = 3}, StoryState::New},
      {{.level = 4, .qualifyLv = 3}, StoryState::New},
      {{.level = 4, .qualifyLv = 3, .read = true}, StoryState::Read},
      {{.level = 1, .qualifyLv = -1}, StoryState::New},
      {{.level = 999, .qualifyLv = 1000}, StoryState::Locked},
      {{.level = 3, .qualifyLv = 3, .prerequisite = "11001"}, StoryState::Locked},
      {{.level = 3, .qualifyLv = 3, .prerequisite = "11001", .prerequisiteRead = true}, StoryState::New},
      {{.level = 2, .qualifyLv = 3, .prerequisite = "11001", .prerequisiteRead = true}, StoryState::Locked},
      {{.level = 3, .qualifyLv = 3, .prerequisite = "00"}, StoryState::New},
      // A story that must be read before itself stays locked until the server says it is read.
      {{.level = 9, .qualifyLv = 3, .read = false, .prerequisite = "11002", .prerequisiteRead = false},
       StoryState::Locked},
      {{.level = 9, .qualifyLv = 3, .read = true, .prerequisite = "11002", .prerequisiteRead = true},
       StoryState::Read},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StoryStateOf(c.in), c.state) << "level " << c.in.level << " needs " << c.in.qualifyLv << " after "
                                           << c.in.prerequisite << (c.in.read ? " read" : "");
}

// Five digits use the last three (10203 gives 203, 11002 gives 2) and four digits the last two
// (1203 gives 3); the one-digit and six-digit ids and the letters give nothing.
TEST(StoryIds, TheEpisodeOfAPrerequisiteComesFromItsLastDigits) {
  const struct {
    const char* id;
    std::optional<std::string> text;
  } cases[] = {
      {"10203", "第203話"}, {"11002", "第2話"}, {"1203", "第3話"}, {"1200", "第0話"},
      {"0", std::nullopt},  {"100101", std::nullopt}, {"abcde", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EpisodeText(c.id), c.text) << c.id;
}

}  // namespace
}  // namespace nk
