/*
 * Reads story ids as 32-bit integers and derives from them the normalised id, the "no
 * prerequisite" test and the episode text; StoryStateOf adds the level and read flags to reach a
 * button's state. Text that ReadInt32 refuses yields no id and no episode, and does not count as
 * "none". No state is kept, so the caller supplies the level and the read flags.
 */
#include "scenario/lists/StoryIds.h"

#include <charconv>
#include <cstdint>

namespace nk {
namespace {

// std::from_chars takes no leading plus, so one is skipped by hand. The whole text must be used
// up: "", "12a" and "3000000000" (too large) all give none.
std::optional<std::int32_t> ReadInt32(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> NormalizedScenarioId(const std::string& id) {
  const std::optional<std::int32_t> value = ReadInt32(id);
  if (!value) return std::nullopt;
  return std::to_string(*value);
}

bool NoPrerequisite(const std::string& prerequisite) {
  const std::optional<std::int32_t> value = ReadInt32(prerequisite);
  return value && *value == 0;
}

StoryState StoryStateOf(const StoryUnlockInput& in) {
  // Reaching the need exactly is enough: level 5 opens a story that needs 5.
  const bool levelReached = in.qualifyLv < 0 || in.level >= in.qualifyLv;
  const bool prerequisiteMet = NoPrerequisite(in.prerequisite) || in.prerequisiteRead;
  if (!levelReached || !prerequisiteMet) return StoryState::Locked;
  return in.read ? StoryState::Read : StoryState::New;
}

std::optional<std::string> EpisodeText(const std::string& id) {
  const std::optional<std::int32_t> value = ReadInt32(id);
  if (!value) return std::nullopt;
  // The length is that of the text as given, leading zeros included: "01112" has five characters
  // and gives 1112 % 1000 = 112, while "1112" gives 1112 % 100 = 12.
  int modulo = 0;
  if (id.size() == 5) modulo = 1000;
  if (id.size() == 4) modulo = 100;
  if (modulo == 0) return std::nullopt;
  return "第" + std::to_string(*value % modulo) + "話";
}

}  // namespace nk
