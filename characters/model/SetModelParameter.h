// The cheek blush of a model: requests to turn it on or off, applied once per frame after
// the motion (the model's override step). Both in one frame end with the blush on.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class ModelParameter;

class SetModelParameter final : public Cloneable<SetModelParameter> {
 public:
  explicit SetModelParameter(std::string cheekID = "ParamCheek") : cheekID(std::move(cheekID)) {}
  SetModelParameter(const SetModelParameter& other) : Cloneable(other), cheekID(other.cheekID) {}

  std::string cheekID;
  bool fadeInFlag = false;
  bool fadeOutFlag = false;

  // 1 asks for the blush, 0 for none; other values are ignored.
  void SetCheekFade(int fade);
  void CheekParamUpdate();
  ModelParameter* param() const { return param_; }

 protected:
  void Start() override;

 private:
  ModelParameter* param_ = nullptr;
  Connection overrides_;
};

}  // namespace nk
