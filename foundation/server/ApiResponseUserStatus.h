// The reply of user_status.php: the user's totals, the companion, intimacy per character,
// badges, weather and review flags.
#pragma once

#include <string>
#include <vector>

#include "foundation/server/ApiResponseBase.h"
#include "platform/text/DateTime.h"

namespace nk {

struct ApiResponseUserStatus : ApiResponseBase {
  struct Character {
    int id = 0;
    int intimacy = 0;
    int clothes = 0;
    int background = 0;
    int accessary_head = 0;
    int accessary_face_1 = 0;
    int accessary_face_2 = 0;
    int accessary_ear = 0;
    int accessary_neck = 0;
    void ReadFrom(const nlohmann::json& object);
  };
  struct CharacterIntimacy {
    int intimacy = 0;
    int character_id = 0;
    void ReadFrom(const nlohmann::json& object);
  };
  struct Badges {
    int memory = 0;
    int shop = 0;
    int info = 0;
    int present = 0;
    void ReadFrom(const nlohmann::json& object);
  };
  struct Weather {
    int city_id = 0;
    int weather = 0;
    float lowest_tempature = 0;
    float highest_tempature = 0;
    void ReadFrom(const nlohmann::json& object);
  };
  struct ReviewFlag {
    int app_review_flg = 0;
    int sns_review_flg = 0;
    DateTime sns_review_date;
    void ReadFrom(const nlohmann::json& object);
  };

  int exp = 0;
  int coin = 0;
  std::string last_status_get;
  std::string user_registrated;
  int birthday_month = 0;
  int birthday_day = 0;
  Character home_character;
  std::vector<CharacterIntimacy> character_intimacy;
  Badges badges;
  Weather weather;
  ReviewFlag review;

  void ReadFrom(const nlohmann::json& object);
};

}  // namespace nk
