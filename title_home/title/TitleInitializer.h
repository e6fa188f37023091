// The title scene's initializer: once the scene has faded in, multi-touch is switched off
// (one finger at a time on the title and its dialogs), then the scene-changed event fires.
#pragma once

#include "foundation/scene/SceneInitializer.h"

namespace nk {

class TitleInitializer final : public SceneInitializer {
 public:
  void OnSceneChanged() override;
};

}  // namespace nk
