#include "ui/dialog/DialogSound.h"

namespace nk {

// Silent: the app has no sound manager yet; the opening sound is wired here once it has.
void PlayDialogSound(Engine& /*engine*/) {}

}  // namespace nk
