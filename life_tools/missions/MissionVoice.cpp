/*
 * Lets a greeting replace whichever voice is still playing, and does nothing in a scene without a
 * sound manager.
 */
#include "life_tools/missions/MissionVoice.h"

#include <fmt/format.h>

#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"

namespace nk {

void PlayMissionVoice(Engine& engine, std::string_view suffix) {
  SoundManager* sound = SoundManager::InScene(engine);
  if (!sound) return;
  sound->StopVoiceAll();
  // Character id 7 with the suffix "_a" gives "vo_07_a".
  sound->PlayVoice(fmt::format("vo_{:02d}{}", UserStatusManager::Of(engine).character_id, suffix));
}

}  // namespace nk
