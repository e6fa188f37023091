// What the shop's parts share: closing the dialog on top (the openers' actions do it, as the
// dialogs never close themselves on OK), playing a reaction of a character with lip sync, and
// reading a character's saved camera-background flag.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace nk {

class MenuModelController;

// Closes the top dialog of the engine's scene; nothing when none is open.
void CloseTopDialog(Engine& engine);
// Stops every voice, plays "vo_" + the character in two digits + "_" + number from its start
// and lets the home model's mouth follow it.
void PlayCharacterVoice(Engine& engine, MenuModelController* model, int characterId, int number);
// The flag of a character (index id - 1) of mainAR_ON or statusAR_ON; false outside the list.
bool CameraFlagOf(const std::vector<bool>& flags, int characterId);

}  // namespace nk
