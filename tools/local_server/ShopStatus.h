// The shop's part of the user_status.php reply: what the companion wears, from its main
// costume set. And the main set's outfit, which the profile keeps beside the companion.
#pragma once

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/ApiCall.h"

namespace nk::localserver {

// Nothing while the account has no companion.
void FillCostumeStatus(ApiCall& call, ApiResponseUserStatus& status);
// The outfit of a character's main set.
int MainClothesOf(ApiCall& call, int characterId);

}  // namespace nk::localserver
