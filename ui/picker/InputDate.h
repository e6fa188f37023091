// A month and a day typed into two text fields, checked keystroke by keystroke: the month
// stays within 1 to 12 (a 13th month becomes "12"), the day within the month's days (a day
// past them becomes the last day), and a month keystroke first brings the day down to what
// the new month allows. February always allows 29. Either field's change tells the
// listeners of onValueChanged the month and the day.
#pragma once

#include <string>

#include "platform/canvas/InputField.h"
#include "platform/canvas/ListenerList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class InputDate final : public Component {
 public:
  Ref<InputField> monthField;
  Ref<InputField> dayField;
  // (month, day) after either field changed.
  ListenerList<int, int> onValueChanged;

  // Each field's text as a number, 0 when it is none.
  int Month() const;
  int Day() const;
  void Clear();
  // A date chosen otherwise than by typing (on wheels), under the same rules: the month
  // within 0 to 12, the day within what the month allows (January's without a month); 0
  // leaves its field empty.
  void SetDate(int month, int day);
  // The days of a month (29 for February), 0 outside 1 to 12.
  static int DayMax(int month);
  // A field's text as the app reads a number: optional spaces and sign around decimal
  // digits that fit an int; anything else is 0.
  static int ParseNumber(const std::string& text);

  // The validators, as the fields call them: the character to add, or 0 to reject it.
  char16_t ValidateMonth(const std::string& text, char16_t added);
  char16_t ValidateDay(const std::string& text, char16_t added);

 protected:
  void Awake() override;
};

}  // namespace nk
