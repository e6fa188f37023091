// A check box: a click flips it, and the value-changed listeners hear the new state. Its
// graphic (the check mark) is shown while it is on.
#pragma once

#include <string>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Selectable.h"

namespace nk {

class Toggle : public Cloneable<Toggle, Selectable> {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ListenerList<bool> onValueChanged;
  Ref<Graphic> graphic;

  HandlerRoles handledRoles() const override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;

 protected:
  void Start() override { ShowGraphic(); }

 private:
  void Set(bool on, bool notify);
  void Flip();
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace nk
