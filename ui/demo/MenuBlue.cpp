/*
 * Finds the reload button by its object name at Awake and turns its click into a change to the
 * Example2 scene; a missing button is passed over.
 */
#include "ui/demo/MenuBlue.h"

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void MenuBlue::Awake() {
  if (GameObject* b = gameObject().FindDescendant("ButtonReload"))
    if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener(WhileAlive(this, [this] { OnClickReload(); }));
}

void MenuBlue::OnClickReload() {
  ChangeScene(engine(), SceneId::Example2);
}

}  // namespace nk
