// The story player's slide-in menu list (auto, fast-forward, full screen, backlog, close):
// requests open it when closed and close it when open, one slide at a time, each a move of
// 0.3 s with an ease-out cubic curve; while the skip confirmation is open an open list
// closes by itself. The menu button shows picture 1 while the list is open, 0 while closed.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class MenuListSlide final : public Component {
 public:
  static constexpr double kSlideSeconds = 0.3;

  Ref<RectTransform> rectTransform;
  float movePosX = 0;
  float movePosY = 0;
  Ref<Image> menuButtonImage;
  std::array<SpritePtr, 2> menuButtonSprite;

  void SetSlide();
  void SlideCancel();
  bool GetMoveEnd() const { return !slideIn && !slideOut; }
  bool SlideState() const { return slideState; }

  bool slideIn = false;
  bool slideOut = false;
  bool slideState = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Move(Vec2 to, bool opening);

  Vec2 initialPos;
  Vec2 movePos;
  bool moving_ = false;
};

}  // namespace nk
