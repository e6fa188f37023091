/*
 * Hands the row to the engine's own MissionConditions, so the rule installed there decides.
 */
#include "foundation/status/MenuProposalScrollData.h"

#include "foundation/status/MissionConditions.h"
#include "platform/core/Engine.h"

namespace nk {

bool MenuProposalScrollData::isConditionsClear(Engine& engine) { return MissionConditions::Of(engine).IsClear(*this); }

}  // namespace nk
