/*
 * CreatObject builds the column once; after that each Update caps the speed, lets Recycle shift at
 * most one item, and then waits, settles or reads the value. Recycle keeps the order of itemList,
 * the items' positions and def_pos in step. Labels are set only at building, which works because
 * each item count is a multiple of the mode's distinct values, such as 62 for 31 or 120 for 24, so
 * the sequence joins up at the ends.
 */
#include "ui/picker/InfTimeScrollController.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/text/Rounding.h"

namespace nk {

std::optional<int> InfTimeScrollController::ItemCount(TimeMinutes mode) {
  switch (mode) {
    case TimeMinutes::sixty: return 60;
    case TimeMinutes::thirtyone: return 62;
    case TimeMinutes::twelve_multi_five: return 60;
    case TimeMinutes::twentyfour: return 120;
    case TimeMinutes::six_multi_five: return 60;
  }
  return std::nullopt;
}

std::optional<int> InfTimeScrollController::LabelValue(TimeMinutes mode, int item) {
  switch (mode) {
    // Item 30 is at the line at offset 0 and shows 0; five items further up, item 35 shows 5, as
    // ValueAt gives there.
    case TimeMinutes::sixty: return FloorMod(item + 30, 60);
    case TimeMinutes::thirtyone: return FloorMod(item, 31);
    case TimeMinutes::twelve_multi_five: return FloorMod(item + 30, 12) * 5;
    case TimeMinutes::twentyfour: return FloorMod(item + 60, 24);
    case TimeMinutes::six_multi_five: return FloorMod(item, 6) * 5 + 5;
  }
  return std::nullopt;
}

std::optional<int> InfTimeScrollController::ValueAt(TimeMinutes mode, float y, float height) {
  // Floor, not truncation, keeps negative offsets apart: with height 100, y = -50 gives k = -1,
  // which is 59 in the sixty mode.
  const int k = static_cast<int>(std::floor(y / height));
  switch (mode) {
    case TimeMinutes::sixty: return FloorMod(k, 60);
    case TimeMinutes::thirtyone: return FloorMod(k, 31);
    case TimeMinutes::twelve_multi_five: return FloorMod(k, 12) * 5;
    case TimeMinutes::twentyfour: return FloorMod(k, 24);
    case TimeMinutes::six_multi_five: return FloorMod(k, 6) * 5;
  }
  return std::nullopt;
}

void InfTimeScrollController::CreatObject() {
  if (created_) return;
  created_ = true;
  const std::optional<int> count = ItemCount(timeMinutes);
  if (count) templateCount = *count;
  const float items = static_cast<float>(templateCount);
  const TimeMinutes mode = timeMinutes;
  std::function<int(int)> label;
  // The dereference relies on LabelValue covering the same modes as ItemCount, so a new mode must
  // go into both.
  if (count) label = [mode](int i) { return *LabelValue(mode, i); };
  // With 60 items of height 100, item 0 stands at 2950 and item 30 at -50.
  BuildItems(
      templateCount, [this, items](int i) { return height * items / 2 - height * static_cast<float>(i) - height / 2; },
      label);
  isTouch = false;
}

void InfTimeScrollController::SetTime(int time) {
  RectTransform& rect = content();
  rect.anchoredPosition = {rect.anchoredPosition.x, height * static_cast<float>(time)};
  ReadValue();
}

void InfTimeScrollController::ReadValue() {
  if (const std::optional<int> value = ValueAt(timeMinutes, offset(), height)) itemCnt = *value;
}

void InfTimeScrollController::Recycle(float y) {
  const float turn = height * static_cast<float>(itemList.size());
  if (y < def_pos.y) {
    // The bottom item moves up by one whole turn, 6000 for 60 items of height 100, and becomes the
    // front of the list.
    Ref<RectTransform> bottom = itemList.back();
    itemList.pop_back();
    if (RectTransform* item = bottom.get()) item->anchoredPosition.y += turn;
    itemList.push_front(bottom);
    def_pos.y -= height;
  }
  if (y > def_pos.y + height) {
    Ref<RectTransform> top = itemList.front();
    itemList.pop_front();
    if (RectTransform* item = top.get()) item->anchoredPosition.y -= turn;
    itemList.push_back(top);
    def_pos.y += height;
  }
}

void InfTimeScrollController::Update() {
  if (!hasItems()) return;
  ScrollRect* scroll = scrollView();
  if (!scroll) return;
  const float vy = scroll->velocity().y;
  if (vy > maxRollSpeed) scroll->SetVelocity({0, maxRollSpeed});
  if (vy < -maxRollSpeed) scroll->SetVelocity({0, -maxRollSpeed});
  const float y = offset();
  Recycle(y);

  if (std::abs(scroll->velocity().y) > kSlowSpeed || isTouch) {
    // A touch or a fast roll restarts the wait, while the value is still read below.
    timer = 0;
  } else {
    timer += engine().time().deltaTime;
    // Until the wheel has been slow for a moment, the value read while moving stands.
    if (timer < kSettleDelay) return;
    // How far past an item boundary, in tenths of an item, toward offset 0's side.
    const int r = static_cast<int>(y) % static_cast<int>(height);
    const float f = static_cast<float>(r) / height * 10;
    const float whole = std::trunc(y / height);
    // With height 100, offset 370 gives f = 7 and settles at 400, while 330 gives 3 and settles at
    // 300; -370 mirrors this and settles at -400.
    if (std::abs(f) > 4) {
      SettleTo(height * (y >= 0 ? whole + 1 : whole - 1));
    } else if (r != 0) {
      SettleTo(height * whole);
    }
    timer = 0;
  }
  ReadValue();
}

void InfTimeScrollController::OnDisable() {
  // Settling stops first, so that it does not move the content again after the reset.
  StopSettling();
  // Find, not Require: while its object is being destroyed nothing may be added to it.
  if (RectTransform* rect = RectTransform::Find(gameObject())) rect->anchoredPosition = {0, 0};
  itemCnt = 0;
}

}  // namespace nk
