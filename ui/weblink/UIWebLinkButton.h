// On a button: a click opens url in the browser.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace nk {

class UIWebLinkButton final : public Cloneable<UIWebLinkButton> {
 public:
  std::string url;

 protected:
  void Start() override;
};

}  // namespace nk
