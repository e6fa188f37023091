// A choice button of the story player: its text, its selected, unselected and pressed
// looks, and its index; a click calls back with the index and is remembered until the
// player asks.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/touch/AppTouch.h"

namespace nk {

class AdvSelectButton final : public AppTouch {
 public:
  static constexpr float kPressedScale = 1.025f;

  SpritePtr _sprBtnOn;
  SpritePtr _sprBtnOff;
  SpritePtr _sprBtnSel;
  int _paramId = 0;
  Ref<Image> _imgBtn;
  Ref<Text> _selectText;
  std::function<void(int)> _ActBtnCallback;

  void SetSelectTxt(std::string text) {
    if (_selectText) _selectText->SetText(std::move(text));
  }
  std::string text() const { return _selectText ? _selectText->text() : std::string(); }
  void SetActive(bool active) { gameObject().SetActive(active); }
  void Clear() { SetSelectTxt({}); }
  void SetPosition(float x, float y);
  void SetSelect(bool select);
  // The click since the last ask, cleared.
  bool GetClick() {
    const bool click = _click;
    _click = false;
    return click;
  }
  // What a click does (also for drivers and tests).
  void Click();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  bool _click = false;
  bool _select = false;
};

}  // namespace nk
