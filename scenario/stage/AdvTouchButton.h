// The message window's touch buttons (the page pass and the window hide): each remembers
// that it is held and that it was clicked, until the reader asks, and ignores the pointer
// while locked. The story player's controls read them.
#pragma once

#include <string>

#include "ui/touch/AppTouch.h"

namespace nk {

class AdvTouchButton : public AppTouch {
 public:
  void InitButton();
  void SetAnimName(std::string name) { _anmName = std::move(name); }
  const std::string& animName() const { return _anmName; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  // A click since the last ask, unless locked; the click is used up either way.
  virtual bool GetClick();
  bool GetTouch() const { return _bTouch; }
  void ClearTouch() { _bTouch = false; }
  void SetSelect(bool select) { _bSelect = select; }
  bool selected() const { return _bSelect; }
  void SetLock(bool lock) { _bLock = lock; }
  // Lets the button's touch area (the first graphic at or under it) take the pointer, or not.
  void setClickEnable(bool enable);

 private:
  bool _bTouch = false;
  bool _bClick = false;
  bool _bLock = false;
  bool _bSelect = false;
  std::string _anmName;
};

}  // namespace nk
