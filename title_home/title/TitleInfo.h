// The title screen's small print: the app's version ("Ver:1.0.0") and, for an account past
// the first run, its id ("ID : 100001") so that support can be asked with it.
#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class TitleInfo final : public Component {
 public:
  Ref<Text> AppVer;
  Ref<Text> UserID;
  std::string apiVersion;
  std::string userId;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace nk
