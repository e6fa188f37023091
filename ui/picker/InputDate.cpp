/*
 * The two fields' texts are the only store of the date, and Month and Day parse them at each call.
 * Awake hooks in the validators, which judge each typed character, and the listeners that report
 * changes. A validator accepts a character by returning it; when the number would be too large, it
 * writes the limit into the field itself and rejects the character.
 */
#include "ui/picker/InputDate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

constexpr std::array<int, 12> kDaysPerMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int FieldNumber(const Ref<InputField>& field) { return field ? InputDate::ParseNumber(field->text()) : 0; }

// The text with the typed unit appended, as a number.
int WithTyped(const std::string& text, char16_t added) {
  return InputDate::ParseNumber(text + Utf16ToUtf8(std::u16string(1, added)));
}

}  // namespace

int InputDate::ParseNumber(const std::string& text) {
  std::string_view view = text;
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!view.empty() && isSpace(view.front())) view.remove_prefix(1);
  while (!view.empty() && isSpace(view.back())) view.remove_suffix(1);
  const bool plus = !view.empty() && view.front() == '+';
  if (plus) view.remove_prefix(1);
  // from_chars reads a minus but no plus, so the plus is removed above, and this check keeps "+-5"
  // from being read as -5.
  if (view.empty() || (plus && view.front() == '-')) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The whole text must be used up: "7a" gives 0, as does a number too large for an int.
  if (error != std::errc() || end != view.data() + view.size()) return 0;
  return value;
}

int InputDate::DayMax(int month) {
  if (month < 1 || month > 12) return 0;
  return kDaysPerMonth[static_cast<std::size_t>(month - 1)];
}

int InputDate::Month() const { return FieldNumber(monthField); }

int InputDate::Day() const { return FieldNumber(dayField); }

void InputDate::Clear() {
  if (monthField) monthField->SetText("");
  if (dayField) dayField->SetText("");
}

void InputDate::SetDate(int month, int day) {
  month = std::clamp(month, 0, 12);
  // The month is clamped first, so DayMax gets a real month: (2, 31) becomes day 29, while (0, 31)
  // keeps 31 under January's limit.
  day = std::clamp(day, 0, DayMax(month == 0 ? 1 : month));
  if (monthField) monthField->SetText(month ? std::to_string(month) : std::string());
  if (dayField) dayField->SetText(day ? std::to_string(day) : std::string());
}

void InputDate::Awake() {
  if (!monthField || !dayField) {
    Log::Error("{}: the date input needs its month and day fields", gameObject().Path());
    return;
  }
  monthField->onValidateInput = [this](const std::string& text, int, char16_t added) {
    return ValidateMonth(text, added);
  };
  dayField->onValidateInput = [this](const std::string& text, int, char16_t added) { return ValidateDay(text, added); };
  auto tell = [this](const std::string&) {
    if (onValueChanged.listenerCount() > 0) onValueChanged.Invoke(Month(), Day());
  };
  monthField->onValueChanged.AddListener(WhileAlive(this, tell));
  dayField->onValueChanged.AddListener(WhileAlive(this, tell));
}

char16_t InputDate::ValidateMonth(const std::string& text, char16_t added) {
  const int month = WithTyped(text, added);
  // The day first comes down to what the month being typed allows.
  const int limit = month < 1 ? 0 : DayMax(std::min(month, 12));
  // With day 31, typing 2 into an empty month field brings the day to 29 before the month itself
  // changes.
  if (Day() > limit && dayField) dayField->SetText(std::to_string(limit));
  if (month >= 1 && month <= 12) return added;
  // After "1", typing 2 makes 12 and is accepted; typing 5 makes 15, so the field becomes "12" and
  // the 5 is dropped.
  if (month >= 13 && monthField) monthField->SetText("12");
  return 0;
}

char16_t InputDate::ValidateDay(const std::string& text, char16_t added) {
  const int day = WithTyped(text, added);
  // A letter, or a zero typed first, parses to 0 and is rejected with the field unchanged.
  if (day <= 0) return 0;
  const int month = Month();
  // Without a month, days up to 31 pass, and a later month keystroke cuts them down. In month 4,
  // typing 1 after "3" makes 31, so the field becomes "30".
  const int limit = DayMax(month == 0 ? 1 : month);
  if (day <= limit) return added;
  if (dayField) dayField->SetText(std::to_string(limit));
  return 0;
}

}  // namespace nk
