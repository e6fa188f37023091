// The app's in-memory copy of what the server knows about the user: companion and costume,
// intimacy per character, totals, badges, weather, review state, profile and the mission
// lists. Filled from the status and profile replies; screens write single values directly.
// Nothing of it is saved. One per engine, so each test starts from the initial values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/ApiResponseUserStatus.h"
#include "foundation/status/MenuProposalScrollData.h"
#include "platform/text/DateTime.h"

namespace nk {

class Engine;

class UserStatusManager {
 public:
  explicit UserStatusManager(Engine& /*engine*/) {}
  // The current engine's status.
  static UserStatusManager& Get();

  int lv = 0;
  int exp = 0;
  int coin = 0;
  std::string last_status_get;
  std::string user_registrated;
  int home_birthday_month = 0;
  int home_birthday_day = 0;
  int character_id = 0;
  int character_intimacy = 0;
  int character_clothes = 0;
  int character_background = 0;
  int character_accessary_head = 0;
  int character_accessary_face_1 = 0;
  int character_accessary_face_2 = 0;
  int character_accessary_ear = 0;
  int character_accessary_neck = 0;
  std::vector<int> intimacy;
  std::vector<int> id;
  int badges_memory = 0;
  int badges_shop = 0;
  int badges_info = 0;
  int badges_present = 0;
  int weather_city_id = 0;
  int weather_weather = 0;
  float weather_lowest_tempature = 0;
  float weather_highest_tempature = 0;
  int app_review_flg = 0;
  int sns_review_flg = 0;
  DateTime sns_review_date;
  std::string player_name;
  std::string heroine_last_name;
  std::string heroine_first_name;
  int birthday_month = 0;
  int birthday_day = 0;
  int favor_character = 0;
  std::string profile_comment;
  std::vector<std::shared_ptr<MenuProposalScrollData>> totalMissionData;
  std::vector<std::shared_ptr<MenuProposalScrollData>> dailyMissionData;

  // A user_status.php reply: level back to 1 (the status header computes the real one),
  // totals, companion, the intimacy lists replaced whole, badges and review flags. The
  // weather is not taken from it.
  void ReceiveAPI(const ApiResponseUserStatus& reply);
  // A get_user_profile.php reply.
  void ReceiveAPI(const ApiResponseUserProfile& reply);

  // Whether some mission not yet claimed can be completed now.
  bool badges_menu();

  // Totals, companion, badges, weather and review flags to zero.
  void InitializeAll();
};

}  // namespace nk
