/*
 * Refreshes the stored character name from the character master on each call; without a
 * DataTableManager in the scene, the name from the last successful lookup is returned, or the
 * empty text if there was none.
 */
#include "foundation/master/IndividualScenario.h"

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"

namespace nk {

const std::string& IndividualScenario::GetCharacterName(Engine& engine) {
  if (DataTableManager* manager = DataTableManager::InScene(engine))
    _characterName = manager->CharMaster().GetCharName(_characterId);
  return _characterName;
}

}  // namespace nk
