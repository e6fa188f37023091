/*
 * Subscribes to the button's click at start; url is read when the click comes, so a later change
 * to it takes effect.
 */
#include "ui/weblink/UIWebLinkButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/weblink/WebLink.h"

namespace nk {

void UIWebLinkButton::Start() {
  auto* button = GetComponent<Button>();
  if (!button) {
    Log::Error("UIWebLinkButton on '{}' has no button", gameObject().Path());
    return;
  }
  button->onClick.AddListener(WhileAlive(this, [this] { WebLink::OpenURL(engine(), url); }));
}

}  // namespace nk
