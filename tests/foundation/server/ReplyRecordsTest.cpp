/*
 * Decodes JSON reply bodies into typed records and writes the records back as JSON. DecodeReply
 * takes the body text and fills a record by key, and WriteJsonFields goes the other way, so the
 * last test can feed the output of one into the other. The tests share no state: they start from
 * literal bodies or from records filled by hand and compare single fields or the written text.
 * Between them they pin what a reply may leave out, which values are converted, and which input
 * ends in ReplyDecodeError.
 */
#include <gtest/gtest.h>

#include "foundation/server/ApiResponseMissionRecord.h"
#include "foundation/server/ApiResponseReviewPost.h"
#include "foundation/server/ApiResponseSocialPost.h"
#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/ApiResponseUserStatus.h"
#include "foundation/server/ReplyFields.h"
#include "platform/fields/JsonFieldWriter.h"

namespace nk {
namespace {

// Numbers may arrive as JSON numbers or as text. Unknown keys are passed over at the top level
// ("unknown_list") and inside a nested object ("colour") alike, so a server can add fields without
// breaking the decode.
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
  // ASSERT stops the test here if the list is short; the next line would otherwise index past its
  // end.
  ASSERT_EQ(r.character_intimacy.size(), 2u);
  EXPECT_EQ(r.character_intimacy[1].character_id, 2);
  EXPECT_EQ(r.badges.present, 4);
  // A text "9.5" and a whole number 21 both end up as floats. Both values are exact in binary, so
  // plain equality is enough.
  EXPECT_EQ(r.weather.lowest_tempature, 9.5f);
  EXPECT_EQ(r.weather.highest_tempature, 21.0f);
  // This date text is parsed into a DateTime, whereas last_status_get above keeps the text as it
  // came.
  EXPECT_EQ(r.review.sns_review_date, DateTime(2024, 3, 3, 12, 0, 0));
}

TEST(ReplyRecords, MissingFieldsKeepTheirInitialValues) {
  // A null counts as a missing key, so badges keeps its initial zeros. A nested object that is
  // only partly given behaves the same: id becomes 2 and clothes stays 0.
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
  // List elements get the same conversion as single fields: the number 101 and the text "102" both
  // become ints.
  EXPECT_EQ(mission.record.read_scenario, (std::vector<int>{101, 102}));
  ASSERT_EQ(mission.record.intimacy.size(), 1u);
  EXPECT_EQ(mission.record.intimacy[0].intimacy, 40);
  EXPECT_EQ(mission.record.divination_up_date, "2024-05-01");
  EXPECT_EQ(mission.record.weather_check_date, "");
  EXPECT_EQ(mission.record.takeover, 0);

  // A non-zero code is ordinary data to the decoder. It comes back in the record and does not
  // throw, so callers have to look at it themselves.
  EXPECT_EQ(DecodeReply<ApiResponseReviewPost>(R"({"code": 20020001})").code, 20020001);
  EXPECT_EQ(DecodeReply<ApiResponseSocialPost>(R"({"coin": "30", "extra": {}})").coin, 30);
}

TEST(ReplyRecords, UnreadableValuesAndBodiesAreErrors) {
  // The first four bodies are no JSON or have no object at the top level. The rest are objects
  // with one unusable value: trailing letters, a fraction or a boolean for a whole number,
  // 99999999999, which is beyond a 32-bit int, or an object, list or plain value where another
  // shape is expected.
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
    // The message must name the field, so that a bad reply can be traced, but must not carry the
    // text found in the body.
    EXPECT_NE(std::string(e.what()).find("player_name"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("tok-secret"), std::string::npos);
  }
  // A date text that is no date leaves the date empty rather than failing the reply.
  EXPECT_EQ(DecodeReply<ApiResponseUserStatus>(R"({"review": {"sns_review_date": "someday"}})").review.sns_review_date,
            DateTime());
}

// The keys of a record written through its field list, in order, nested objects included.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  // A parent key comes before its children, which are prefixed with it: "badges", then
  // "badges.memory". The order holds because ordered_json keeps insertion order, where the default
  // json type would sort the keys.
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) {
    keys.push_back(key);
    // Lists are not entered, so character_intimacy adds a single key however many elements it has.
    if (value.is_object())
      for (const std::string& inner : Keys(value)) keys.push_back(key + "." + inner);
  }
  return keys;
}

// What a server writes through the records' field lists, the app reads back whole, and the
// keys come in the order the replies list them.
TEST(ReplyRecords, WrittenRecordsKeepTheReplyOrderAndReadBack) {
  ApiResponseUserStatus status;
  status.exp = 1234;
  status.coin = -5;
  status.last_status_get = "2024-05-01 08:00:00";
  // These braces fill members by position, so reordering the members of a record changes what the
  // numbers mean. In the list below, {10, 1} is intimacy 10 for character 1, as the dumped text
  // confirms.
  status.home_character = {3, 120, 301, 900, 0, 11, 12, 13, 14};
  status.character_intimacy = {{10, 1}, {20, 2}};
  status.badges = {1, 2, 3, 4};
  status.weather = {5, 2, 9.5f, 21.25f};
  status.review = {1, 0, DateTime(2024, 3, 3, 12, 0, 0)};
  const nlohmann::ordered_json written = WriteJsonFields(status);
  EXPECT_EQ(Keys(written), (std::vector<std::string>{
                               "code", "exp", "coin", "last_status_get", "user_registrated", "birthday_month",
                               "birthday_day", "home_character", "home_character.id", "home_character.intimacy",
                               "home_character.clothes", "home_character.background", "home_character.accessary_head",
                               "home_character.accessary_face_1", "home_character.accessary_face_2",
                               "home_character.accessary_ear", "home_character.accessary_neck", "character_intimacy",
                               "badges", "badges.memory", "badges.shop", "badges.info", "badges.present", "weather",
                               "weather.city_id", "weather.weather", "weather.lowest_tempature",
                               "weather.highest_tempature", "review", "review.app_review_flg", "review.sns_review_flg",
                               "review.sns_review_date"}));
  EXPECT_EQ(written["character_intimacy"].dump(), R"([{"intimacy":10,"character_id":1},{"intimacy":20,"character_id":2}])");
  // Comparing the two written forms covers the whole record at once: a field that was written but
  // not read back would show up with its initial value.
  EXPECT_EQ(WriteJsonFields(DecodeReply<ApiResponseUserStatus>(written.dump())), written);

  ApiResponseMissionRecord mission;
  mission.record.login_days = 12;
  mission.record.read_scenario = {101, 102};
  mission.record.intimacy = {{5, 40}};
  mission.record.alerm_set_date = "2024-05-01";
  // Copied into a value on purpose: the document is a temporary, and a reference into it would
  // dangle after this statement.
  const nlohmann::ordered_json record = WriteJsonFields(mission)["record"];
  // Size, first key and last key pin this long record. Adding a field changes the 28, and adding
  // it at the end changes the last key too.
  EXPECT_EQ(record.size(), 28u);
  // The inner object has a key of its own named "record", separate from the outer one it was taken
  // from.
  EXPECT_EQ(Keys(record).front(), "record");
  EXPECT_EQ(Keys(record).back(), "alerm_set_date");
  EXPECT_EQ(WriteJsonFields(DecodeReply<ApiResponseMissionRecord>(WriteJsonFields(mission).dump())),
            WriteJsonFields(mission));

  ApiResponseUserProfile profile;
  profile.player_name = "みな";
  profile.character = 5;
  EXPECT_EQ(WriteJsonFields(profile).dump(),
            R"({"code":0,"player_name":"みな","exp":0,"heroine_last_name":"","heroine_first_name":"",)"
            R"("birthday_month":0,"birthday_day":0,"favor_character":0,"profile_comment":"","character":5})");
}

}  // namespace
}  // namespace nk
