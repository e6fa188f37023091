// The names the user gives the app (the player's name and the heroine's family and given
// names, on the first run and in the profile): which characters a name may hold, and the
// filter every change of a name field goes through. A name is read one UTF-16 code unit at a
// time: full-width and ASCII digits and Latin letters, hiragana, katakana, the long-vowel
// mark, the common ideographs and the marks ! ? 、 。 ！ ？ 々 〆 pass; everything else is
// dropped, and a surrogate pair (an emoji) always whole, never one half.
#pragma once

#include <string>
#include <string_view>

namespace nk {

class InputField;

class ProfileNameFilter {
 public:
  static constexpr int kPlayerNameLength = 8;
  static constexpr int kHeroineNameLength = 4;

  // Whether the pattern lets this unit into a name; never for a surrogate half.
  static bool Allows(char16_t unit);
  // The units of text that Allows keeps, in order, cut to the first `limit` of them (no cut
  // for a limit of 0 or less). Filtering what it returns changes nothing.
  static std::string Filter(std::string_view text, int limit);
  static bool HoldsSurrogate(std::string_view text);
  // Puts the filtered text into the field when it differs. Setting it runs the field's
  // listeners, and so this filter, once more, which then changes nothing.
  static void ApplyTo(InputField& field, int limit);
};

}  // namespace nk
