// The first-run step of the title sequence (PlofileEdit): at tutorial progress 0 it fetches
// the profile the server holds, opens "FirstPlayNameDialog" prefilled with it (the heroine
// and birthday dialogs follow one another), waits until the last of them has closed and so
// set the progress to 1, then posts the progress and the profile, each once it has
// succeeded. At any other progress it ends at once. Its posts have no error handling of
// their own: the server client's dialogs retry them until they succeed, and the step waits;
// a request that ends without success (its dialog leads elsewhere) ends the step with false.
#pragma once

#include "foundation/server/HttpAccess.h"
#include "platform/core/Task.h"

namespace nk {

class Component;

class FirstRunSetUp {
 public:
  // Runs on owner (the title screen) and ends with it; true once it came through.
  static Task<bool> PlofileEdit(Component& owner);
  // Posts the prepared set_tutorial.php body and ends once it has succeeded (true), or once
  // it ended without success (false).
  static Task<bool> SetTutorial(Component& owner, HttpAccess::Json param);
};

}  // namespace nk
