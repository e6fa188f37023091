/*
 * Keeps the size and safe area of a screen and fires one event when either really changes; setting
 * equal values stays silent. A flag records whether the safe area was chosen or merely follows the
 * size.
 */
#include "platform/canvas/Screen.h"

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace nk {

Screen::Screen(Engine&) {}


void Screen::SetSize(int width, int height) {
  NK_ASSERT(width > 0 && height > 0, "a screen needs a positive size");
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (!explicitSafeArea_) safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  changed.Invoke();
}

void Screen::SetSafeArea(Rect area) {
  explicitSafeArea_ = true;
  if (area == safeArea_) return;
  safeArea_ = area;
  changed.Invoke();
}

void Screen::ResetSafeArea() {
  explicitSafeArea_ = false;
  SetSafeArea(Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
  // SetSafeArea has just raised the flag; left up, it would stop later resizes from stretching the
  // area.
  explicitSafeArea_ = false;
}

}  // namespace nk
