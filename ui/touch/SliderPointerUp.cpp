/*
 * Turns the release of a slider into one sound, played through the scene's sound manager; with no
 * manager in the scene the release stays silent.
 */
#include "ui/touch/SliderPointerUp.h"

#include <fmt/format.h>

#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"

namespace nk {

// Pads the id to at least two digits: 7 gives "vo_07_1013", 12 gives "vo_12_1013".
std::string SliderPointerUp::SampleVoiceName(int characterId) { return fmt::format("vo_{:02}_1013", characterId); }

void SliderPointerUp::OnPointerUp(PointerEventData&) {
  SoundManager* sound = SoundManager::InScene(engine());
  if (!sound) return;
  switch (soundType) {
    case SoundType::se:
      sound->PlaySe(seName);
      return;
    case SoundType::voice: {
      const std::string voice = SampleVoiceName(UserStatusManager::Of(engine()).character_id);
      if (sound->IsVoice(voice)) sound->StopVoiceAll();
      sound->PlayVoice(voice);
      return;
    }
  }
}

}  // namespace nk
