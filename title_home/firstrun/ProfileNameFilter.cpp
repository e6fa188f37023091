/*
 * Cleans names by turning UTF-8 into UTF-16 units, keeping those found in a table of ranges and
 * turning the rest back into UTF-8. Filter does the work on plain text, and ApplyTo carries its
 * result into an input field.
 */
#include "title_home/firstrun/ProfileNameFilter.h"

#include <algorithm>
#include <array>

#include "platform/canvas/InputField.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

// Both ends belong to the range, so a single character has first equal to last.
struct UnitRange {
  char16_t first;
  char16_t last;
};

// [０-９ａ-ｚＡ-Ｚ0-9a-zA-Zぁ-んァ-ヶー一-龠ー!?、。！？々〆], as ranges of code units.
constexpr std::array<UnitRange, 16> kAllowed = {{
    {u'０', u'９'},
    {u'ａ', u'ｚ'},
    {u'Ａ', u'Ｚ'},
    {u'0', u'9'},
    {u'a', u'z'},
    {u'A', u'Z'},
    {u'ぁ', u'ん'},
    {u'ァ', u'ヶ'},
    {u'ー', u'ー'},
    {u'一', u'龠'},
    {u'!', u'!'},
    {u'?', u'?'},
    {u'、', u'。'},
    {u'！', u'！'},
    {u'？', u'？'},
    {u'々', u'〆'},
}};

bool IsSurrogate(char16_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

}  // namespace

bool ProfileNameFilter::Allows(char16_t unit) {
  if (IsSurrogate(unit)) return false;
  return std::any_of(kAllowed.begin(), kAllowed.end(),
                     [unit](const UnitRange& range) { return unit >= range.first && unit <= range.last; });
}

std::string ProfileNameFilter::Filter(std::string_view text, int limit) {
  std::u16string kept;
  for (char16_t unit : Utf8ToUtf16(text))
    if (Allows(unit)) kept.push_back(unit);
  // The cut comes after the filter, so dropped characters use up no room. It counts units, not
  // bytes: nine hiragana with a limit of 8 become eight, or 24 bytes of UTF-8.
  if (limit > 0 && kept.size() > static_cast<std::size_t>(limit)) kept.resize(static_cast<std::size_t>(limit));
  return Utf16ToUtf8(kept);
}

bool ProfileNameFilter::HoldsSurrogate(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return std::any_of(units.begin(), units.end(), IsSurrogate);
}

void ProfileNameFilter::ApplyTo(InputField& field, int limit) {
  std::string filtered = Filter(field.text(), limit);
  if (filtered != field.text()) field.SetText(std::move(filtered));
}

}  // namespace nk
