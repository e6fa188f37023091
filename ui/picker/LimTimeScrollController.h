// The number wheel with ends: items "00" up to templateCount - 1, one under the other, with
// its value read from how far the content has moved up: trunc(fmod(y, height * items) /
// height). Once slow and untouched for a moment it settles on an item, except past the
// top end by more than 0.4 of an item, where the scroll view's own movement brings it back.
// The items are laid out as a vertical layout with padding would: stacked from the
// content's top edge, with half the view's height less half an item of space above the
// first and below the last, so that each item can reach the middle of the view; the content
// takes the height of the stack.
#pragma once

#include "ui/picker/TimeScrollWheel.h"

namespace nk {

class LimTimeScrollController final : public TimeScrollWheel {
 public:
  static constexpr float kSlowSpeed = 50;

  LimTimeScrollController() : TimeScrollWheel(31) {}

  // Builds the items once; later calls do nothing.
  void CreatObject();
  // Puts the content time items up; the value follows in the next frame.
  void SetTime(int time);
  // The value, never below 0: a negative one is set to 0 first.
  int GetTime();

 protected:
  void Start() override { CreatObject(); }
  void Update() override;

 private:
  bool created_ = false;
};

}  // namespace nk
