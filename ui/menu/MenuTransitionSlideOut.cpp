/*
 * One slide runs in two halves over a single target. OnStart places both menus' items and aims
 * target at the leaving menu's, Transition moves whatever target holds, and OnHide hands target to
 * the coming menu's items.
 */
#include "ui/menu/MenuTransitionSlideOut.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "ui/menu/Menu.h"

namespace nk {
namespace {

MenuTransitionSlideOutItems* ItemsOf(Menu* menu) {
  return menu ? menu->gameObject().GetComponent<MenuTransitionSlideOutItems>() : nullptr;
}

}  // namespace

void MenuTransitionSlideOut::OnInitialize() {
  gameObject().SetActive(false);
  if (auto* rect = RectTransform::Find(gameObject())) offset = rect->rect().size();
}

void MenuTransitionSlideOut::OnStart() {
  gameObject().SetActive(true);
  slideoutObject = ItemsOf(TargetFrom.get());
  slideinObject = ItemsOf(TargetTo.get());
  if (slideoutObject) slideoutObject->Initialize(offset.x, offset.y);
  if (slideinObject) {
    slideinObject->Initialize(offset.x, offset.y);
    // This needs the Initialize above, which works out the far positions; the coming items wait
    // there until OnHide.
    slideinObject->SetPositionTo();
  }
  target = slideoutObject;
}

void MenuTransitionSlideOut::Transition(float pos) {
  if (target) target->Lerp(pos);
}

void MenuTransitionSlideOut::OnHide() { target = slideinObject; }

void MenuTransitionSlideOut::OnFinish() {
  // Both menus' items go back home, so the menu that left is in place when it next shows.
  if (slideinObject) slideinObject->SetPositionFrom();
  if (slideoutObject) slideoutObject->SetPositionFrom();
  gameObject().SetActive(false);
}

}  // namespace nk
