// On a slider: releasing it plays a sound, an effect ("SE_007" unless seName says another)
// or the current companion's sample voice "vo_<id, two digits>_1013". A sample that is still playing is started again
// from the beginning after every voice is stopped.
#pragma once

#include <string>

#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk {

class SliderPointerUp final : public Cloneable<SliderPointerUp>, public PointerHandler {
 public:
  enum class SoundType { voice = 0, se = 1 };
  SoundType soundType = SoundType::se;
  std::string seName = "SE_007";

  // The sample voice of a character.
  static std::string SampleVoiceName(int characterId);

  HandlerRoles handledRoles() const override { return {HandlerRole::PointerUp}; }
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace nk
