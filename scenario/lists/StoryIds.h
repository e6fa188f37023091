// The story ids and the unlock rule that every story button, badge and the level-up apply.
// Story ids are decimal digit strings; one written with leading zeros names the same story
// as without them.
#pragma once

#include <optional>
#include <string>

namespace nk {

// The decimal text of id read as a 32-bit integer ("01001" is "1001"); none for a text that
// is not such a number (it names no story and is never read).
std::optional<std::string> NormalizedScenarioId(const std::string& id);

// A story's state for its button: locked (the level is short, or the story to read first is
// unread), new (unlocked and unread) or read.
enum class StoryState { Locked, New, Read };

struct StoryUnlockInput {
  // The intimacy level of the story's character, and the level the story needs (-1: none).
  int level = 0;
  int qualifyLv = 0;
  // Whether the story itself, and the story to read first, are read ("0": none to read
  // first, which prerequisiteRead then does not matter for).
  bool read = false;
  std::string prerequisite = "0";
  bool prerequisiteRead = false;
};

// Unlocked when the level reaches the need and the prerequisite is none or read. A story
// that names itself as its prerequisite unlocks only once it has been read some other way.
StoryState StoryStateOf(const StoryUnlockInput& in);

// Whether prerequisite (as the table stores it) stands for "none": it reads as 0.
bool NoPrerequisite(const std::string& prerequisite);

// The episode number of a story, as the qualify dialog shows its prerequisite: for 5
// characters the id modulo 1000, for 4 modulo 100, as "第n話"; none for another length or
// a text that is not a number.
std::optional<std::string> EpisodeText(const std::string& id);

}  // namespace nk
