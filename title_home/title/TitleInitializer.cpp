/*
 * Order matters here: multi-touch is already off when the base handler runs.
 */
#include "title_home/title/TitleInitializer.h"

#include "platform/input/InputSystem.h"

namespace nk {

void TitleInitializer::OnSceneChanged() {
  InputSystem::Of(engine()).SetMultiTouch(MultiTouch::Disabled);
  SceneInitializer::OnSceneChanged();
}

}  // namespace nk
