// A month wheel and a day wheel over a date input, for choosing a date with the finger. A
// wheel that has come to rest puts its value into the input through the input's own rules
// (SetDate: a day past what the month allows comes down to its last day), and a wheel at
// rest follows the input when the input changes otherwise (cleared, a day brought down).
// Item 0 of each wheel means "not chosen" and shows kNone; the month wheel needs 13 items
// (0 to 12), the day wheel 32 (0 to 31). Each time the wheels are shown they stand on the
// date the input holds.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/picker/InputDate.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk {

class DateWheels final : public Component {
 public:
  static constexpr std::string_view kNone = "--";
  static constexpr int kMonthItems = 13;
  static constexpr int kDayItems = 32;

  Ref<InputDate> date;
  Ref<LimTimeScrollController> monthWheel;
  Ref<LimTimeScrollController> dayWheel;

  // The item the wheel stands on, untouched and still; none while it moves.
  static std::optional<int> RestingItem(LimTimeScrollController& wheel);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Follow(int month, int day);
};

}  // namespace nk
