// The sound of a dialog coming up, played through the app's sound manager.
#pragma once

namespace nk {

class Engine;

inline constexpr const char* kDialogOpenSound = "SE_008";

// Plays kDialogOpenSound as a sound effect; silent when the scene has no sound manager.
void PlayDialogSound(Engine& engine);

}  // namespace nk
