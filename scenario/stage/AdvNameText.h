// The speaker's name on the message window's name plate.
#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvNameText final : public Component {
 public:
  // The text of the plate's own object, emptied when the component wakes.
  Ref<Text> nameText;

  void SetName(std::string name);
  std::string GetText() const { return nameText ? nameText->text() : std::string(); }
  void Enable(bool enable) { gameObject().SetActive(enable); }
  // Plates have one colour.
  void SetPlateColor(const std::string& /*color*/) {}

 protected:
  void Awake() override;
};

}  // namespace nk
