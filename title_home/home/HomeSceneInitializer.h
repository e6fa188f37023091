// The "Home" scene's start-up: with multi-touch off, the user status is fetched (once per
// visit to the scene) before the scene's menus start. A companion the reply names outside
// the five is logged and the first character stands in, so no screen indexes by it. Without
// a log-in (as the driver may go home) nothing is asked and the home shows as it stands.
#pragma once

#include "foundation/scene/SceneInitializer.h"

namespace nk {

class HomeSceneInitializer final : public SceneInitializer {
 public:
  Task<void> InitializeCoroutine() override;
  void OnSceneChanged() override;
};

}  // namespace nk
