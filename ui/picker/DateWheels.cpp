/*
 * Keeps two wheels and a date input in step both ways. Update writes the wheels' values into the
 * input once both rest, and Follow turns a resting wheel when the input reports another value.
 * Both write only on a difference, so the exchange ends once they agree.
 */
#include "ui/picker/DateWheels.h"

#include <cmath>

#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

void LabelFirstItem(LimTimeScrollController& wheel) {
  wheel.CreatObject();
  if (wheel.itemList.empty() || !wheel.itemList.front()) return;
  if (Text* label = wheel.itemList.front()->gameObject().GetComponentInChildren<Text>(Inactive::Include))
    label->SetText(std::string(DateWheels::kNone));
}

}  // namespace

std::optional<int> DateWheels::RestingItem(LimTimeScrollController& wheel) {
  ScrollRect* scroll = wheel.scrollView();
  if (!scroll || wheel.isTouch || scroll->velocity() != Vec2()) return std::nullopt;
  const float y = wheel.offset();
  // Only an exact item boundary counts as rest: with height 100, offset 300 gives item 3 and
  // offset 350 gives none.
  if (y < 0 || std::fmod(y, wheel.height) != 0) return std::nullopt;
  return static_cast<int>(y / wheel.height);
}

void DateWheels::Awake() {
  if (!date || !monthWheel || !dayWheel) {
    Log::Error("{}: the date wheels need their date input and both wheels", gameObject().Path());
    return;
  }
  date->onValueChanged.AddListener(WhileAlive(this, [this](int month, int day) { Follow(month, day); }));
}

void DateWheels::OnEnable() {
  if (!date) return;
  if (monthWheel) monthWheel->SetTime(date->Month());
  if (dayWheel) dayWheel->SetTime(date->Day());
}

void DateWheels::Start() {
  if (monthWheel) LabelFirstItem(*monthWheel);
  if (dayWheel) LabelFirstItem(*dayWheel);
}

void DateWheels::Update() {
  if (!date || !monthWheel || !dayWheel) return;
  const std::optional<int> month = RestingItem(*monthWheel);
  const std::optional<int> day = RestingItem(*dayWheel);
  if (!month || !day) return;
  // With the wheels on month 2 and day 31, the input takes day 29, and Follow then turns the day
  // wheel to 29.
  if (*month != date->Month() || *day != date->Day()) date->SetDate(*month, *day);
}

void DateWheels::Follow(int month, int day) {
  for (auto [wheel, value] : {std::pair{monthWheel.get(), month}, std::pair{dayWheel.get(), day}}) {
    // A moving wheel is left alone; its own value goes into the input when it stops.
    if (!wheel) continue;
    const std::optional<int> item = RestingItem(*wheel);
    if (item && *item != value) wheel->SetTime(value);
  }
}

}  // namespace nk
