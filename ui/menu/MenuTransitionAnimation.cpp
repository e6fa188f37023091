/*
 * Sets one animator trigger as each phase starts; the base's phase times, not the end of the
 * animation, decide when OnFinish switches the object off.
 */
#include "ui/menu/MenuTransitionAnimation.h"

#include "platform/core/GameObject.h"

namespace nk {

void MenuTransitionAnimation::OnInitialize() { gameObject().SetActive(false); }

void MenuTransitionAnimation::OnStart() {
  gameObject().SetActive(true);
  if (animator) animator->SetTrigger(showTrigger);
}

void MenuTransitionAnimation::OnShowStart() {
  if (animator) animator->SetTrigger(hideTrigger);
}

void MenuTransitionAnimation::OnFinish() { gameObject().SetActive(false); }

}  // namespace nk
