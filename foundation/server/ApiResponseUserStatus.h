// The reply of user_status.php: the user's totals, the companion, intimacy per character,
// badges, weather and review flags.
#pragma once

#include <string>
#include <vector>

#include "foundation/server/ApiResponseBase.h"
#include "platform/text/DateTime.h"

namespace nk {

struct ApiResponseUserStatus : ApiResponseBase {
  // The companion: its id, intimacy, costume and background (shop item ids) and the
  // accessories it wears (0 for none).
  struct Character {
    int id = 0, intimacy = 0, clothes = 0, background = 0;
    int accessary_head = 0, accessary_face_1 = 0, accessary_face_2 = 0, accessary_ear = 0, accessary_neck = 0;

    NK_FIELDS(id, intimacy, clothes, background, accessary_head, accessary_face_1, accessary_face_2, accessary_ear,
              accessary_neck)
  };
  struct CharacterIntimacy {
    int intimacy = 0, character_id = 0;

    NK_FIELDS(intimacy, character_id)
  };
  // The badge counts of the memories, the shop, the notices and the presents.
  struct Badges {
    int memory = 0, shop = 0, info = 0, present = 0;

    NK_FIELDS(memory, shop, info, present)
  };
  // The user's weather area, today's weather code and temperatures.
  struct Weather {
    int city_id = 0, weather = 0;
    float lowest_tempature = 0, highest_tempature = 0;

    NK_FIELDS(city_id, weather, lowest_tempature, highest_tempature)
  };
  // Whether the store review and the social-network post were rewarded, and the post's date.
  struct ReviewFlag {
    int app_review_flg = 0, sns_review_flg = 0;
    DateTime sns_review_date;

    NK_FIELDS(app_review_flg, sns_review_flg, sns_review_date)
  };

  int exp = 0, coin = 0;
  std::string last_status_get;
  std::string user_registrated;
  int birthday_month = 0, birthday_day = 0;
  Character home_character;
  std::vector<CharacterIntimacy> character_intimacy;
  Badges badges;
  Weather weather;
  ReviewFlag review;

  NK_FIELDS(code, exp, coin, last_status_get, user_registrated, birthday_month, birthday_day, home_character,
            character_intimacy, badges, weather, review)
};

}  // namespace nk
