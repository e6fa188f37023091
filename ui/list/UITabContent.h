// Base of a tab's page: the tab bar calls OnContentActive when the page is selected and
// shown, and OnContentDeactive when another selection begins while it is the current one.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class UITabContent : public Component {
 public:
  void Initialize() { OnContentActive(); }
  void OnDeactive() { OnContentDeactive(); }

  virtual void OnContentActive() {}
  virtual void OnContentDeactive() {}
};

}  // namespace nk
