// The companions' profile list, in the order the character pages show them; the pages take
// a 0-based index into it and wrap at its ends. It is a file of the built-in resources
// ("Characters/CharacterProfileData", JSON: {"profiles": [ ... ]}), read strictly: every
// entry has exactly the keys of CharacterProfile, an id from 1 to 5 that no other entry has,
// a name, its own model ("0" + id + "01" + two digits + "01") and voices of its own
// ("vo_" + two-digit id + "_" + four digits), so a slip in the file stops the build (the
// packer reads it with Parse) instead of showing another companion's voice.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "characters/profile/CharacterProfile.h"

namespace nk {

class Engine;

struct CharacterProfileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CharacterProfileData {
 public:
  static constexpr std::string_view kResourcePath = "Characters/CharacterProfileData";

  std::vector<CharacterProfile> list;

  int Count() const { return static_cast<int>(list.size()); }
  // The profile at index, wrapped into the list (-1 is the last); null for an empty list.
  const CharacterProfile* At(int index) const;
  // index wrapped into 0 to count - 1: after the last comes 0, before 0 the last.
  static int Wrap(int index, int count);

  // Throws CharacterProfileError naming the entry and what is wrong.
  static CharacterProfileData Parse(std::string_view json);
  // The built-in list; an empty one, with the reason in the log, when it is missing or
  // broken.
  static std::shared_ptr<const CharacterProfileData> Load(Engine& engine);
};

}  // namespace nk
