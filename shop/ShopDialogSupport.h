// What the shop's dialogs share: closing the dialog on top (the openers' actions do it, as the
// dialogs never close themselves on OK) and playing a reaction of a character with lip sync.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace nk {

class MenuModelController;

// Closes the top dialog of the engine's scene; nothing when none is open.
void CloseTopDialog(Engine& engine);
// Stops every voice, plays "vo_" + the character in two digits + "_" + number from its start
// and lets the home model's mouth follow it.
void PlayCharacterVoice(Engine& engine, MenuModelController* model, int characterId, int number);

}  // namespace nk
