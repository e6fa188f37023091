// The one way the app moves the tutorial progress and the feature-open flags: the new value
// goes into the user record, then set_tutorial.php carries it to the server, whose value is
// the one every log-in brings back. Who writes which progress:
//   0  the server, for a new account;
//   1  the first-run name and birthday dialogs, once they have closed;
//   2  the tutorial story runner, after the story;
//   3  the first choice of a companion (confirmed in the download scene);
//   4  the home tutorial at its end (then the title scene);
//   5  the companion's first greeting on the home screen.
// The post has no error callback of its own: the server client's dialogs retry it until it
// succeeds, and onPosted runs then. The record is not saved here; writers that must keep the
// value across a restart save it themselves.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/persist/UserInformationRepository.h"

namespace nk {

class Engine;

class TutorialWriter {
 public:
  // False (logged) when the scene has no user record or server client; nothing is posted.
  static bool WriteProgress(Engine& engine, TutorialProgress progress, std::function<void()> onPosted = {});
  // key is one of kFeatureFlags; the flag becomes 1. False (logged) for another key.
  static bool WriteFeatureFlag(Engine& engine, std::string_view key, std::function<void()> onPosted = {});
};

}  // namespace nk
