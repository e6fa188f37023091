/*
 * Steps the engine until no listed dialog animates and the background has stopped fading. The
 * manager is looked up at each check, and while there is none the scene counts as unsettled.
 */
#include "tests/support/DialogSteps.h"

#include "tests/support/Stepping.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/FadeImage.h"

namespace nk::testing {

bool StepUntilDialogsIdle(Engine& engine, int maxFrames) {
  return StepUntil(
      engine,
      [&engine] {
        UIDialogManager* m = UIDialogManager::InScene(engine);
        if (!m) return false;
        for (const auto& d : m->dialogList)
          if (d->IsAnimation()) return false;
        return !m->background->fading();
      },
      maxFrames);
}

}  // namespace nk::testing
