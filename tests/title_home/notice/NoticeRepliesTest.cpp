/*
 * Feeds hand-written JSON replies to the notice readers and checks what they keep, drop or
 * default, together with the date, voice and address texts built from the results. ReadNotices
 * fills the holding, other and present lists from one reply; the detail reader writes into a
 * present the caller already has, and the totals reader returns an optional. A bad row in a list
 * costs only itself, while a detail or totals reply that cannot be read is refused as a whole.
 */
#include "title_home/notice/NoticeReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "foundation/settings/SettingsService.h"
#include "title_home/notice/NoticeDialog.h"
#include "title_home/notice/NoticeItemControl.h"
#include "title_home/notice/NoticeMenu.h"

namespace nk {
namespace {

using Json = nlohmann::json;
using Constants::PresentType;

// The number 1 reads the same as the text, while "0", "true", null and an absent flag all count as
// unread.
TEST(NoticeReplies, ReadFlagsAreTheText1Only) {
  const Json reply = Json::parse(R"({
    "holding_information": [
      {"id": 1, "title": "a", "receive_flag": "1", "active_start": "2026-12-20 15:30:00"},
      {"id": "2", "title": "b", "receive_flag": 1, "active_start": "2026-12-19 09:05:00"},
      {"id": 3, "title": "c", "active_start": "2026-12-18 00:00:00"}
    ],
    "else_information": [
      {"id": 4, "title": "d", "receive_flag": "0", "active_start": "2026-12-01 10:00:00"},
      {"id": 5, "title": "e", "receive_flag": "true", "active_start": "2026-12-01 10:00:00"},
      {"id": 6, "title": "f", "receive_flag": null, "active_start": "2026-12-01 10:00:00"}
    ]
  })");
  const NoticeLists lists = NoticeReplies::ReadNotices(reply);
  ASSERT_EQ(lists.holding.size(), 3u);
  ASSERT_EQ(lists.others.size(), 3u);
  EXPECT_TRUE(lists.presents.empty()) << "a reply without presents has an empty list";
  struct Expect {
    int id;
    bool read;
  };
  const std::vector<Expect> expected = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}};
  std::vector<std::shared_ptr<NoticeContents>> all = lists.holding;
  all.insert(all.end(), lists.others.begin(), lists.others.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->GetId(), expected[i].id);
    EXPECT_EQ(all[i]->GetReceiveFlg(), expected[i].read) << "notice " << expected[i].id;
  }
  EXPECT_EQ(lists.holding[0]->GetInfoDate(), DateTime(2026, 12, 20, 15, 30, 0));
}

TEST(NoticeReplies, MissingOrBrokenListsAreEmptyAndBrokenRowsAreLeftOut) {
  LogCapture log;
  EXPECT_TRUE(NoticeReplies::ReadNotices(Json::object()).holding.empty());
  // Text or null where a list belongs gives an empty list. Of the three rows in the other, the
  // first has an id that is no number and the second is no object, so only id 8 is left.
  const NoticeLists lists = NoticeReplies::ReadNotices(Json::parse(R"({
    "holding_information": "none",
    "else_information": [{"id": "x", "title": "bad"}, 7, {"id": 8, "title": "good"}],
    "present": null
  })"));
  EXPECT_TRUE(lists.holding.empty());
  ASSERT_EQ(lists.others.size(), 1u);
  EXPECT_EQ(lists.others[0]->GetId(), 8);
  EXPECT_TRUE(lists.presents.empty());
  EXPECT_TRUE(log.Contains("row 0 of \"else_information\" is left out"));
  EXPECT_FALSE(log.Contains("\"x\"")) << "a value never reaches the log";
}

// The page's address is written from the number the reply gave, never from its text.
TEST(NoticeReplies, ANoticeIdThatIsNoNumberLeavesTheRowOutAndThePageUsesTheNumber) {
  LogCapture log;
  // "0012" is taken as the number 12 and so appears in the address without its zeros; the id with
  // more text behind its digits and the fraction 7.5 each lose their row.
  const NoticeLists lists = NoticeReplies::ReadNotices(Json::parse(R"({"holding_information": [
    {"id": "12&x=../rule", "title": "a"}, {"id": "0012", "title": "b"}, {"id": 7.5, "title": "c"}]})"));
  ASSERT_EQ(lists.holding.size(), 1u) << "only the id that reads as a whole number";
  EXPECT_EQ(lists.holding[0]->GetId(), 12);
  Engine engine;
  SettingsService::Of(engine).settings.apiRoot = "https://api.example.test/v1";
  EXPECT_EQ(NoticeDialog::PageUrl(engine, lists.holding[0]->GetId()), "https://api.example.test/v1/notice.php?id=12");
}

TEST(NoticeReplies, PresentRowsAndTheirDates) {
  const NoticeLists lists = NoticeReplies::ReadNotices(Json::parse(R"({
    "present": [
      {"id": 1, "title": "coins", "received_date": "2026-12-20 20:00:00", "receive_flg": "0"},
      {"id": 2, "title": "exp", "received_date": "2026-12-20 20:00:00", "receive_flg": "1",
       "active_end": "2027-01-03 20:00:00"}
    ]
  })"));
  ASSERT_EQ(lists.presents.size(), 2u);
  const PresentContents& open = *lists.presents[0];
  const PresentContents& taken = *lists.presents[1];
  EXPECT_FALSE(open.ReceiveFlg);
  EXPECT_TRUE(taken.ReceiveFlg);
  // The first row has no end date and shows nothing; the second ends at 20:00, which is written on
  // the twelve-hour clock as 08:00, followed by the word for until.
  EXPECT_EQ(NoticeItemControl::PresentDateText(open), "");
  EXPECT_EQ(NoticeItemControl::PresentDateText(taken), "2027/01/03 08:00まで");
  EXPECT_EQ(taken.ReceivedDate, DateTime(2026, 12, 20, 20, 0, 0));
}

// Hours past noon lose 12, so 15:30 shows as 03:30, and hour 0 shows as 12.
TEST(NoticeReplies, RowDatesShowTwelveHourHoursWithoutAMarker) {
  EXPECT_EQ(NoticeItemControl::DateText(DateTime(2026, 12, 20, 15, 30, 0)), "2026/12/20 03:30");
  EXPECT_EQ(NoticeItemControl::DateText(DateTime(2026, 1, 5, 9, 7, 0)), "2026/01/05 09:07");
  EXPECT_EQ(NoticeItemControl::DateText(DateTime(2026, 1, 5, 0, 0, 0)), "2026/01/05 12:00");
}

TEST(NoticeReplies, TheDetailOverwritesThePresent) {
  PresentContents present;
  present.ID = 5;
  // An end is set beforehand because the detail below carries none: the reader has to clear the
  // old value, not keep it.
  present.ActiveEnd = DateTime(2027, 1, 1);
  ASSERT_TRUE(NoticeReplies::ReadPresentDetail(Json::parse(R"({"present": {
    "id": "5", "title": "湯上がりタオル", "body": "どうぞ", "item_type": "1", "target_character": 0,
    "item_value": "904", "receive_flg": 2, "received_date": "2026-12-20 20:00:00"}})"),
                                               present));
  EXPECT_EQ(present.Title, "湯上がりタオル");
  EXPECT_EQ(present.Body, "どうぞ");
  EXPECT_EQ(present.ItemType, PresentType::Costume);
  EXPECT_EQ(present.ItemValue, 904);
  EXPECT_TRUE(present.ReceiveFlg) << "any non-zero flag is received";
  EXPECT_FALSE(present.ActiveEnd) << "cleared without an end";

  LogCapture log;
  for (const char* bad : {R"({})", R"({"present": 3})", R"({"present": {"id": 5, "receive_flg": "yes"}})"}) {
    // Each bad reply gets a fresh copy of the filled present, so a title changed by one cannot
    // hide what the next one does.
    PresentContents kept = present;
    EXPECT_FALSE(NoticeReplies::ReadPresentDetail(Json::parse(bad), kept)) << bad;
    EXPECT_EQ(kept.Title, "湯上がりタオル") << bad;
  }
}

TEST(NoticeReplies, RewardTotalsNameOnlyTheCompanionsIntimacy) {
  const Json reply = Json::parse(R"({"exp": 180, "coin": "1300", "intimacy": {"1": 50, "2": "30"}})");
  auto totals = NoticeReplies::ReadRewardTotals(reply, 2);
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->exp, 180);
  EXPECT_EQ(totals->coin, 1300);
  EXPECT_EQ(totals->intimacy, 30);

  LogCapture log;
  // Intimacy is looked up by the companion's id. Id 4 is not among the keys "1" and "2", so that
  // one total is empty while the result itself is still returned.
  totals = NoticeReplies::ReadRewardTotals(reply, 4);
  ASSERT_TRUE(totals) << "the other totals still count";
  EXPECT_FALSE(totals->intimacy);
  EXPECT_FALSE(NoticeReplies::ReadRewardTotals(Json::parse(R"({"exp": 1, "coin": 2})"), 1)->intimacy);
  // With a list for exp and no coin, nothing is returned at all.
  EXPECT_FALSE(NoticeReplies::ReadRewardTotals(Json::parse(R"({"exp": [1]})"), 1));
}

TEST(NoticeMenu, TheVoiceSaysWhetherPresentsCame) {
  // The companion's id is padded to two digits, and the ending says whether presents came: 2011
  // with them, 2010 without.
  EXPECT_EQ(NoticeMenu::VoiceName(3, true), "vo_03_2011");
  EXPECT_EQ(NoticeMenu::VoiceName(3, false), "vo_03_2010");
  EXPECT_EQ(NoticeMenu::VoiceName(12, false), "vo_12_2010");
}

}  // namespace
}  // namespace nk
