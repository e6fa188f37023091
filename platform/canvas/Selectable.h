// Base of the widgets the user operates (buttons, toggles, sliders, dropdowns, input
// fields, scroll bars): whether it can be operated now, and whether a pointer is over it
// or pressing it.
#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk {

class Selectable : public Component, public PointerHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& other);

  bool interactable() const { return interactable_; }
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own switch and those of the canvas groups above it.
  bool IsInteractable() const;

  // The graphic that shows the widget's state; by default the one on its own object.
  Ref<Graphic> targetGraphic;

  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  HandlerRoles handledRoles() const override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace nk
