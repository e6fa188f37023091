// The fortune's drawing screen ("DivinationScreenMenu"): slips to pick from; whichever the
// user picks leads to the result.
#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class DivinationScreenMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "DivinationScreenMenu";

  std::vector<Ref<Button>> _divinationButtons;

  DivinationScreenMenuManager();

  void OnActive() override;
};

}  // namespace nk
