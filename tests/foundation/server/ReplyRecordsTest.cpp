#include <gtest/gtest.h>

#include "foundation/server/ApiResponseMissionRecord.h"
#include "foundation/server/ApiResponseReviewPost.h"
#include "foundation/server/ApiResponseSocialPost.h"
#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/ApiResponseUserStatus.h"
#include "foundation/server/ReplyFields.h"

namespace nk {
namespace {

TEST(ReplyRecords, UserStatusReadsByNameAndIgnoresExtraFields) {
  const auto r = DecodeReply<ApiResponseUserStatus>(R"({
    "code": 0, "exp": "1234", "coin": 50, "last_status_get": "2024-05-01 08:00:00",
    "user_registrated": "2024-04-01 10:00:00", "birthday_month": 7, "birthday_day": 14,
    "home_character": {"id": 3, "intimacy": 120, "clothes": 301, "background": 900,
                       "accessary_head": 0, "accessary_face_1": 11, "accessary_face_2": 12,
                       "accessary_ear": 13, "accessary_neck": 14, "colour": "red"},
    "character_intimacy": [{"intimacy": 10, "character_id": 1}, {"intimacy": 20, "character_id": 2}],
    "badges": {"memory": 1, "shop": 2, "info": 3, "present": 4},
    "weather": {"city_id": 5, "weather": 2, "lowest_tempature": "9.5", "highest_tempature": 21},
    "review": {"app_review_flg": 1, "sns_review_flg": 0, "sns_review_date": "2024-03-03 12:00:00"},
    "unknown_list": [1, 2, 3]
  })");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.exp, 1234);  // read through its text form
  EXPECT_EQ(r.coin, 50);
  EXPECT_EQ(r.last_status_get, "2024-05-01 08:00:00");
  EXPECT_EQ(r.birthday_day, 14);
  EXPECT_EQ(r.home_character.id, 3);
  EXPECT_EQ(r.home_character.accessary_neck, 14);
  ASSERT_EQ(r.character_intimacy.size(), 2u);
  EXPECT_EQ(r.character_intimacy[1].character_id, 2);
  EXPECT_EQ(r.badges.present, 4);
  EXPECT_EQ(r.weather.lowest_tempature, 9.5f);
  EXPECT_EQ(r.weather.highest_tempature, 21.0f);
  EXPECT_EQ(r.review.sns_review_date, DateTime(2024, 3, 3, 12, 0, 0));
}

TEST(ReplyRecords, MissingFieldsKeepTheirInitialValues) {
  const auto status = DecodeReply<ApiResponseUserStatus>(R"({"coin": 7, "home_character": {"id": 2}, "badges": null})");
  EXPECT_EQ(status.code, 0);
  EXPECT_EQ(status.exp, 0);
  EXPECT_EQ(status.coin, 7);
  EXPECT_EQ(status.home_character.id, 2);
  EXPECT_EQ(status.home_character.clothes, 0);
  EXPECT_TRUE(status.character_intimacy.empty());
  EXPECT_EQ(status.badges.memory, 0);
  EXPECT_EQ(status.review.sns_review_date, DateTime());

  const auto profile = DecodeReply<ApiResponseUserProfile>(R"({"player_name": "ゆう", "character": 4})");
  EXPECT_EQ(profile.player_name, "ゆう");
  EXPECT_EQ(profile.heroine_first_name, "");
  EXPECT_EQ(profile.character, 4);
  EXPECT_EQ(profile.favor_character, 0);

  const auto mission = DecodeReply<ApiResponseMissionRecord>(R"({
    "record": {"login_days": 12, "bath_time": 3600, "read_scenario": [101, "102"],
               "intimacy": [{"character_id": 5, "intimacy": 40}], "divination_up_date": "2024-05-01"}})");
  EXPECT_EQ(mission.record.login_days, 12);
  EXPECT_EQ(mission.record.bath_time, 3600);
  EXPECT_EQ(mission.record.read_scenario, (std::vector<int>{101, 102}));
  ASSERT_EQ(mission.record.intimacy.size(), 1u);
  EXPECT_EQ(mission.record.intimacy[0].intimacy, 40);
  EXPECT_EQ(mission.record.divination_up_date, "2024-05-01");
  EXPECT_EQ(mission.record.weather_check_date, "");
  EXPECT_EQ(mission.record.takeover, 0);

  EXPECT_EQ(DecodeReply<ApiResponseReviewPost>(R"({"code": 20020001})").code, 20020001);
  EXPECT_EQ(DecodeReply<ApiResponseSocialPost>(R"({"coin": "30", "extra": {}})").coin, 30);
}

TEST(ReplyRecords, UnreadableValuesAndBodiesAreErrors) {
  const char* bodies[] = {
      "", "not json", "[1, 2]", "\"text\"", R"({"exp": "12x"})", R"({"exp": 1.5})", R"({"exp": true})",
      R"({"exp": 99999999999})", R"({"home_character": 3})", R"({"character_intimacy": {"id": 1}})",
      R"({"character_intimacy": [1]})", R"({"last_status_get": {"a": 1}})", R"({"weather": {"lowest_tempature": "warm"}})",
  };
  for (const char* body : bodies) {
    EXPECT_THROW(DecodeReply<ApiResponseUserStatus>(body), ReplyDecodeError) << body;
  }
  try {
    DecodeReply<ApiResponseUserProfile>(R"({"player_name": ["tok-secret"]})");
  } catch (const ReplyDecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("player_name"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("tok-secret"), std::string::npos);
  }
  // A date text that is no date leaves the date empty rather than failing the reply.
  EXPECT_EQ(DecodeReply<ApiResponseUserStatus>(R"({"review": {"sns_review_date": "someday"}})").review.sns_review_date,
            DateTime());
}

}  // namespace
}  // namespace nk
