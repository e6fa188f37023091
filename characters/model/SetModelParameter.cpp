/*
 * Turns blush requests into writes of one model parameter. SetCheekFade only raises flags;
 * CheekParamUpdate, connected to the model's override event in Start, writes 0 or 1 and drops
 * them.
 */
#include "characters/model/SetModelParameter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/LayeredModel.h"

namespace nk {

void SetModelParameter::Start() {
  LayeredModel* model = GetComponent<LayeredModel>();
  if (!model) return;
  param_ = model->FindParameter(cheekID);
  if (!param_) Log::Warning("Model '{}' has no cheek parameter '{}'", gameObject().name(), cheekID);
  overrides_ = model->overrides.Connect([this] { CheekParamUpdate(); });
}

void SetModelParameter::SetCheekFade(int fade) {
  if (fade == 1) fadeInFlag = true;
  if (fade == 0) fadeOutFlag = true;
}

void SetModelParameter::CheekParamUpdate() {
  if (fadeOutFlag) {
    if (param_ && param_->value() > 0) param_->SetValue(0);
    fadeOutFlag = false;
  }
  // Handled second, so a request for the blush overrides one against it.
  if (fadeInFlag) {
    if (param_ && param_->value() < 1) param_->SetValue(1);
    fadeInFlag = false;
  }
}

}  // namespace nk
