// A component that takes chosen UI event roles and writes down what it received, for
// tests of the input layer.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk::test {

class EventRecorder : public Cloneable<EventRecorder>, public PointerHandler {
 public:
  HandlerRoles roles;
  std::vector<std::string> events;

  HandlerRoles handledRoles() const override { return roles; }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& e) override { Note("drag"), lastDelta = e.delta; }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
  Vec2 lastDelta;

  // The events joined by spaces, then forgotten.
  std::string Take() {
    std::string out;
    for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
    events.clear();
    return out;
  }

 private:
  void Note(const char* what) { events.emplace_back(what); }
};

}  // namespace nk::test
