// The selected UI object of one engine (the input field being typed into, the last
// pressed widget). Selecting another object sends the deselect role to the old one and
// the select role to the new one.
#pragma once

#include "platform/canvas/EventData.h"
#include "platform/core/Ref.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;
class GameObject;

class Selection : public PerEngine<Selection> {
 public:
  explicit Selection(Engine& engine);

  GameObject* selected() const { return selected_.get(); }
  // A select or deselect handler that selects again is ignored (with a warning) until the
  // first selection has finished.
  void Select(GameObject* object);

 private:
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace nk
