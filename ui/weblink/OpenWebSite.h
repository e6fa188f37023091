// On a button: its click handler opens websiteURL in the browser.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace nk {

class OpenWebSite final : public Cloneable<OpenWebSite> {
 public:
  std::string websiteURL;

  void OnClickOpenLink();
};

}  // namespace nk
