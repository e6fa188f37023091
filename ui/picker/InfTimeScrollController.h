// The endless number wheel: a flicked column of two-digit items that wraps round, caps the
// scroll view's speed, moves one item from end to end per frame to stay endless, and, once
// slow and untouched for a moment, settles on the nearest item. itemCnt is the value at the
// selection line, which the items' labels show (offset y, k = floor(y / height)):
//   sixty              60 items  label (i + 30) mod 60        value k mod 60
//   thirtyone          62 items  label i mod 31               value k mod 31
//   twelve_multi_five  60 items  label ((i + 30) mod 12) * 5  value (k mod 12) * 5
//   twentyfour        120 items  label (i + 60) mod 24        value k mod 24
//   six_multi_five     60 items  label (i mod 6) * 5 + 5      value (k mod 6) * 5 (label value + 5)
// Item i stands at height * items / 2 - height * (i + 1/2) in the content, so at offset 0
// item items / 2 is at the selection line, half an item below the content's pivot.
#pragma once

#include <optional>

#include "ui/picker/TimeScrollWheel.h"

namespace nk {

// The wheel's mode, by its number of distinct values. (C++ reserves names with a double
// underscore, so the last one has a single one.)
enum class TimeMinutes { sixty = 60, thirtyone = 31, twelve_multi_five = 12, twentyfour = 24, six_multi_five = 6 };

class InfTimeScrollController final : public TimeScrollWheel {
 public:
  static constexpr float kSlowSpeed = 100;

  float maxRollSpeed = 10000;
  TimeMinutes timeMinutes = TimeMinutes::sixty;

  InfTimeScrollController() : TimeScrollWheel(60) {}

  // Builds the items once; later calls do nothing. Runs at the first start; a menu that
  // sets the wheel before that calls it first.
  void CreatObject();
  // Puts the content time items up (time is an item count, not a value: minutes / 5 in the
  // five-minute mode) and reads the value there. The items catch up by one per frame.
  void SetTime(int time);
  int GetTime() const { return itemCnt; }

  // The items of a mode, the value shown by item i's label, and the value at offset y;
  // nullopt for a mode outside the table.
  static std::optional<int> ItemCount(TimeMinutes mode);
  static std::optional<int> LabelValue(TimeMinutes mode, int item);
  static std::optional<int> ValueAt(TimeMinutes mode, float y, float height);

 protected:
  void Start() override { CreatObject(); }
  void Update() override;
  // The content goes back to offset 0 and the value to 0.
  void OnDisable() override;

 private:
  void Recycle(float y);
  void ReadValue();

  bool created_ = false;
};

}  // namespace nk
