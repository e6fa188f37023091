// The fortune's result screen ("DivinationResultMenu"): today's fortune from the server (its
// rank of one to five stars, its message, the lucky food and item of the fortune table), and
// the reward asked for every time the screen becomes active: the header counts up only what
// the server's totals raised.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class Localize;
class SetHeaderState;

class DivinationResultMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "DivinationResultMenu";

  Ref<SetHeaderState> headerState;
  Ref<Button> _divinationHomeButton;
  Ref<Localize> _divinationStar;
  Ref<Localize> _divinationResult;
  Ref<Text> _divinationFood;
  Ref<Text> _divinationItem;
  nlohmann::json _divinationData = nlohmann::json::object();
  std::string _divinationFoodStr;
  std::string _divinationItemStr;

  // The rank's and the message's text keys ("divination_result_level_three" and
  // "divination_result_level_three_message_12"); none for a rank outside 1 to 5.
  static std::optional<std::pair<std::string, std::string>> ResultKeys(int star, const std::string& textId);
  // What a reward reply raised: its totals minus the user status's, each 0 unless larger.
  struct Gains {
    int intimacy = 0, exp = 0, coin = 0;
    bool operator==(const Gains&) const = default;
  };
  static Gains GainsOf(const nlohmann::json& reply, int intimacy, int exp, int coin);

  DivinationResultMenuManager();

  // Shows the fortune of _divinationData.
  void ShowFortune();

  void OnOpen() override;
  void OnActive() override;

 private:
  Task<void> GetDivination();
  Task<void> SetDivination();
  // The text of a fortune table row by its number (1 the first row); empty for none.
  void ShowLucky(const std::string& number, bool food);
};

}  // namespace nk
