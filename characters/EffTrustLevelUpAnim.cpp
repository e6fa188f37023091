#include "characters/EffTrustLevelUpAnim.h"

#include "characters/CharaCommunication.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"

namespace nk {

void EffTrustLevelUpAnim::StartAnim(int trustLevel, int character_id) {
  Log::Info("EffTrustLevelUpAnim: intimacy level {} of character {}", trustLevel, character_id);
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isIntimacyUpAnim = false;
  if (charaCommunication) charaCommunication->IntimacyLevelUpVoice(trustLevel);
}

}  // namespace nk
