// The screen of one engine: its size in pixels and the safe area, settable by the front-end
// and by tests. Screen coordinates count from the bottom-left corner, y upward.
#pragma once

#include "platform/canvas/Rect.h"
#include "platform/core/Event.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class Screen : public PerEngine<Screen> {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  explicit Screen(Engine& engine);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The part of the screen free of notches and rounded corners; the whole screen unless set.
  Rect safeArea() const { return safeArea_; }

  // Sets the size; the safe area follows as the whole screen unless one was set explicitly.
  void SetSize(int width, int height);
  void SetSafeArea(Rect area);
  // Forgets an explicit safe area: the whole screen again.
  void ResetSafeArea();

  // Fires after the size or the safe area changed.
  Event<> changed;

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  Rect safeArea_{0, 0, kDefaultWidth, kDefaultHeight};
  bool explicitSafeArea_ = false;
};

}  // namespace nk
