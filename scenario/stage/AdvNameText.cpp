/*
 * Shows the speaker's name through the Text on its own object; without one, names are dropped.
 */
#include "scenario/stage/AdvNameText.h"

#include "platform/core/GameObject.h"

namespace nk {

void AdvNameText::Awake() {
  nameText = gameObject().GetComponent<Text>();
  if (nameText) nameText->SetText({});
}

void AdvNameText::SetName(std::string name) {
  if (nameText) nameText->SetText(std::move(name));
}

}  // namespace nk
