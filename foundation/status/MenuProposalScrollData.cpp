#include "foundation/status/MenuProposalScrollData.h"

#include "foundation/status/MissionConditions.h"
#include "platform/core/Engine.h"

namespace nk {

bool MenuProposalScrollData::isConditionsClear() { return Engine::Current().Service<MissionConditions>().IsClear(*this); }

}  // namespace nk
