// Which timed lines a timer segment of the running bath gets, chosen by its set time: the
// longer the bath, the more the companion says (Type1 only the closing line, Type5 all).
#pragma once

namespace nk {

enum class BathTalkType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4 };

// 240 s or more Type5, 90 to 239 s Type4, 60 to 89 s Type3, 30 to 59 s Type2, less (and
// untimed, 0) Type1.
constexpr BathTalkType BathTalkTypeFor(int saveTime) {
  if (saveTime >= 240) return BathTalkType::Type5;
  if (saveTime >= 90) return BathTalkType::Type4;
  if (saveTime >= 60) return BathTalkType::Type3;
  if (saveTime >= 30) return BathTalkType::Type2;
  return BathTalkType::Type1;
}

}  // namespace nk
