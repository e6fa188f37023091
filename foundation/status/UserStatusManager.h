// The app's in-memory copy of what the server knows about the user: companion and costume,
// intimacy per character, totals, badges, weather, review state, profile and the mission
// lists. Filled from the status and profile replies; screens write single values directly.
// Nothing of it is saved. One per engine, so each test starts from the initial values. The
// review flags and the profile are kept in the records the replies carry them in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/UserProfile.h"
#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/ApiResponseUserStatus.h"
#include "foundation/status/MenuProposalScrollData.h"
#include "platform/core/Engine.h"
#include "platform/text/DateTime.h"

namespace nk {

class UserStatusManager : public ApiResponseUserStatus::ReviewFlag,
                          public UserProfile,
                          public PerEngine<UserStatusManager> {
 public:
  explicit UserStatusManager(Engine& engine) : engine_(engine) {}

  // The user level (ReceiveAPI sets 1; the status header computes the real one from exp),
  // the experience points and the coins.
  int lv = 0, exp = 0, coin = 0;
  // Server date and time of the last status fetch, read as a date by the daily greeting,
  // which also writes it.
  std::string last_status_get;
  // The registration date; its first 10 characters are read as a date.
  std::string user_registrated;
  int home_birthday_month = 0, home_birthday_day = 0;
  // The companion, 1 to 5 (every feature reads the current character here), its intimacy,
  // costume and background (shop item ids) and the accessories it wears (0 for none).
  int character_id = 0, character_intimacy = 0, character_clothes = 0, character_background = 0;
  int character_accessary_head = 0, character_accessary_face_1 = 0, character_accessary_face_2 = 0;
  int character_accessary_ear = 0, character_accessary_neck = 0;
  // Intimacy per character in the order of the server's list, and the character of each.
  std::vector<int> intimacy;
  std::vector<int> id;
  int badges_memory = 0, badges_shop = 0, badges_info = 0, badges_present = 0;
  // The user's weather area (0 when none is set), today's weather code 1 to 13 and its
  // lowest and highest temperatures.
  int weather_city_id = 0, weather_weather = 0;
  float weather_lowest_tempature = 0, weather_highest_tempature = 0;
  // Standard and daily missions, built by the home screen.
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

 private:
  ApiResponseUserStatus::ReviewFlag& review() { return *this; }
  UserProfile& profile() { return *this; }

  Engine& engine_;
};

}  // namespace nk
