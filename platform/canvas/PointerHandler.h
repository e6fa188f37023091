// The roles a component can take in the UI event system. A component that handles pointer
// events derives from PointerHandler as well as from Component, and says which roles it
// takes: an event goes to the first object, from the hit upward, with a live component
// that takes its role, so a role a component does not claim passes on to its parents.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/canvas/EventData.h"

namespace nk {

enum class HandlerRole : std::uint8_t {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  UpdateSelected,
  Select,
  Deselect,
  Move,
  Submit,
  Cancel,
};

class HandlerRoles {
 public:
  constexpr HandlerRoles() = default;
  constexpr HandlerRoles(std::initializer_list<HandlerRole> roles) {
    for (HandlerRole r : roles) bits_ |= Bit(r);
  }
  static constexpr HandlerRoles All() {
    HandlerRoles all;
    all.bits_ = (1u << (static_cast<unsigned>(HandlerRole::Cancel) + 1)) - 1;
    return all;
  }
  constexpr bool Has(HandlerRole role) const { return (bits_ & Bit(role)) != 0; }
  constexpr HandlerRoles operator|(HandlerRoles other) const {
    HandlerRoles out;
    out.bits_ = bits_ | other.bits_;
    return out;
  }
  constexpr bool operator==(const HandlerRoles&) const = default;

 private:
  static constexpr std::uint32_t Bit(HandlerRole r) { return 1u << static_cast<unsigned>(r); }
  std::uint32_t bits_ = 0;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual HandlerRoles handledRoles() const = 0;

  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnDrop(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  virtual void OnUpdateSelected(BaseEventData&) {}
  virtual void OnSelect(BaseEventData&) {}
  virtual void OnDeselect(BaseEventData&) {}
  virtual void OnMove(AxisEventData&) {}
  virtual void OnSubmit(BaseEventData&) {}
  virtual void OnCancel(BaseEventData&) {}
};

}  // namespace nk
