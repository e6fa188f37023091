/*
 * Shows one choice's state through its sprite and scale, and reports clicks. Pressing changes only
 * the look, and release puts back the sprite that the stored selection calls for.
 */
#include "scenario/player/AdvSelectButton.h"

#include "platform/core/GameObject.h"

namespace nk {

void AdvSelectButton::SetPosition(float x, float y) {
  if (RectTransform* rt = RectTransform::Find(gameObject())) rt->anchoredPosition = {x, y};
}

void AdvSelectButton::SetSelect(bool select) {
  _select = select;
  if (Image* image = _imgBtn.get()) image->SetSprite(select ? _sprBtnOn : _sprBtnOff);
}

void AdvSelectButton::Click() {
  // The callback runs before the flip, so during it the button still holds its earlier selection
  // and this click is not yet recorded.
  if (_ActBtnCallback) _ActBtnCallback(_paramId);
  SetSelect(!_select);
  _click = true;
}

void AdvSelectButton::OnPointerDown(PointerEventData&) {
  if (Image* image = _imgBtn.get(); image && _sprBtnSel) image->SetSprite(_sprBtnSel);
  gameObject().transform().localScale = {kPressedScale, kPressedScale, 1};
}

void AdvSelectButton::OnPointerUp(PointerEventData&) {
  if (Image* image = _imgBtn.get()) image->SetSprite(_select ? _sprBtnOn : _sprBtnOff);
  gameObject().transform().localScale = {1, 1, 1};
}

void AdvSelectButton::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace nk
