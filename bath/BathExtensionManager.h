// The extension ("BathExtension"): a further timer segment of the time on its wheels,
// counted from now, into the running bath again; or the end of the bath instead.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "bath/BathWheels.h"

namespace nk {

class BathModeManager;

class BathExtensionManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathExtension";

  BathWheels wheels;
  Ref<BathModeManager> bathMode;

  void LoadExtension();
  void LoadNotExtension();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

}  // namespace nk
