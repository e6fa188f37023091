// Waits for the dialogs of the scene to settle: no opening or closing animation runs and
// the dim has stopped fading.
#pragma once

#include "platform/core/Engine.h"

namespace nk::testing {

// False when the scene has no dialog manager, or the dialogs still move after maxFrames.
bool StepUntilDialogsIdle(Engine& engine, int maxFrames = 600);

}  // namespace nk::testing
