// A push button: a click (a press and a release on it without a drag in between, see the
// input layer) or a submit runs its click listeners, while it is live and interactable.
#pragma once

#include <string>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Selectable.h"

namespace nk {

class Button : public Cloneable<Button, Selectable> {
 public:
  ListenerList<> onClick;

  HandlerRoles handledRoles() const override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

  std::string Describe() const override;

 protected:
  // Runs the listeners when the button is live and interactable.
  void Press();
};

}  // namespace nk
