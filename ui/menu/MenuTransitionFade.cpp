/*
 * Fades the image on the transition's own object by using the position as its alpha and keeping
 * its colour; OnStart switches the object on and OnFinish off.
 */
#include "ui/menu/MenuTransitionFade.h"

#include "platform/core/GameObject.h"

namespace nk {

void MenuTransitionFade::OnInitialize() {
  gameObject().SetActive(false);
  fadeImage = GetComponent<Image>();
}

void MenuTransitionFade::OnStart() { gameObject().SetActive(true); }

void MenuTransitionFade::Transition(float pos) {
  if (fadeImage) fadeImage->SetColor(fadeImage->color().WithAlpha(pos));
}

void MenuTransitionFade::OnFinish() { gameObject().SetActive(false); }

}  // namespace nk
