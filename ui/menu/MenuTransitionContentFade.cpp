/*
 * Fades one canvas group at a time: target is the leaving menu's group until OnHide makes it the
 * coming menu's, so the same 1 - pos serves both phases.
 */
#include "ui/menu/MenuTransitionContentFade.h"

#include "platform/core/GameObject.h"
#include "ui/menu/Menu.h"

namespace nk {
namespace {

CanvasGroup* GroupOf(Menu* menu) {
  if (!menu) return nullptr;
  if (auto* group = menu->gameObject().GetComponent<CanvasGroup>()) return group;
  return &menu->gameObject().AddComponent<CanvasGroup>();
}

}  // namespace

void MenuTransitionContentFade::OnStart() {
  gameObject().SetActive(true);
  slideoutObject = GroupOf(TargetFrom.get());
  slideinObject = GroupOf(TargetTo.get());
  target = slideoutObject;
}

void MenuTransitionContentFade::Transition(float pos) {
  if (target) target->SetAlpha(1 - pos);
}

void MenuTransitionContentFade::OnHide() { target = slideinObject; }

void MenuTransitionContentFade::OnFinish() {
  // The out phase leaves this group at alpha 0; without the reset the menu would still be
  // transparent when next opened.
  if (slideoutObject) slideoutObject->SetAlpha(1);
  if (slideinObject) slideinObject->SetAlpha(1);
  gameObject().SetActive(false);
}

}  // namespace nk
