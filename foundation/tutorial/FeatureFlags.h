// The seven feature-open flags of the log-in reply's "tutorial" object, in the reply's order:
// each key, the menu whose first showing opens the feature's help, and the user record's
// field. The record holds them in memory only; every log-in refreshes them. A flag at 0 means
// the help has not been shown yet; closing that first help sets it to 1 and posts it
// (TutorialWriter::WriteFeatureFlag).
#pragma once

#include <array>
#include <string_view>

#include "foundation/persist/UserInformationRepository.h"

namespace nk {

struct FeatureFlag {
  std::string_view key;
  std::string_view menu;
  int UserInformationRepository::*field;
};

inline constexpr std::array<FeatureFlag, 7> kFeatureFlags = {{
    {"bath_flag", "BathTop", &UserInformationRepository::bath_flag},
    {"sleep_flag", "SleepTop", &UserInformationRepository::sleep_flag},
    {"weather_flag", "Weather", &UserInformationRepository::weather_flag},
    {"pedometer_flag", "StepsMenu", &UserInformationRepository::pedometer_flag},
    {"divination_flag", "DivinationMainMenu", &UserInformationRepository::divination_flag},
    {"menu_proposal_flag", "MenuProposal", &UserInformationRepository::menu_proposal_flag},
    {"shop_flag", "ShopMenu", &UserInformationRepository::shop_flag},
}};

// The flag of a key, or null for a key not in the table.
inline const FeatureFlag* FindFeatureFlag(std::string_view key) {
  for (const FeatureFlag& flag : kFeatureFlags)
    if (flag.key == key) return &flag;
  return nullptr;
}

}  // namespace nk
