// The fortune's top screen ("DivinationMainMenu"): the draw button while today's fortune is
// not drawn, the see-result button once it is, as the server answers; the companion off
// screen says its line when the user comes from the home screen (on the first visit the
// help's close says it).
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class DivinationMainMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "DivinationMainMenu";
  static constexpr std::string_view kTitleKey = "divination";

  std::string _divination;
  Ref<Button> _divinationButton;
  Ref<Button> _resultButton;
  bool _isTransitionHomeMenu = false;

  DivinationMainMenuManager();

  // Sets the two buttons by the server's "divination": "0" only the draw button works,
  // anything else only the result button.
  void ShowDrawn(const std::string& divination);
  // The key of the top talk: "divination_top_1_0<id>".
  static std::string TalkKey(int characterId);

  void OnOpen() override;
  void OnActive() override;

 protected:
  Task<void> PrepareAsync() override;

 private:
  Task<void> GetIsDivination();
};

}  // namespace nk
