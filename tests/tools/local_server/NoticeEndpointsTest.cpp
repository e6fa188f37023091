/*
 * Tests the notices, presents, purchase history and notice pages of the local server by sending
 * requests as a client does. A typical test signs up at a set moment in December 2026, may move
 * the shared clock forward by days, and looks at what then ends, stays or is refused. Further
 * presents and purchases are put in through the server object, and the stored account is read back
 * the same way. The page test uses a plain HTTP client without an account, and the last test
 * checks the time text format on its own.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/SampleNotices.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-20 20:00:00 in Japan.
constexpr std::int64_t kRegistration = 1797764400;
constexpr std::int64_t kDay = 24 * 3600;

class NoticeEndpointsTest : public testing::ServerApiFixture {
 protected:
  // Tests here keep one sign-in while the clock jumps by up to fifteen days, so the token must not
  // run out; a lifetime of zero gives that.
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.now = [] { return now.load(); };
    options.tokenLifetimeSeconds = 0;
    return options;
  }
  NoticeEndpointsTest() : ServerApiFixture(Options()) { now = kRegistration; }

  // For requests that must fail with 400. A reply without a code gives -1, which matches no
  // expected code, so the comparison fails and shows it.
  std::int64_t Code(std::string_view endpoint, Json request) {
    const Json reply = Post(endpoint, std::move(request), 400);
    return reply.value("code", std::int64_t{-1});
  }

  static inline std::atomic<std::int64_t> now{kRegistration};
};

TEST_F(NoticeEndpointsTest, ANewAccountSeesTheNoticesUpToItsFirstDayAndItsWelcomePresents) {
  SignUp();
  const Json reply = Post("get_notice.php");
  // Vectors rather than sets, since the order counts: 1003 comes before 1002.
  std::vector<int> holding, others;
  for (const Json& row : reply["holding_information"]) holding.push_back(row["id"]);
  for (const Json& row : reply["else_information"]) others.push_back(row["id"]);
  EXPECT_EQ(holding, (std::vector<int>{1001, 1003, 1002}));
  EXPECT_EQ(others, (std::vector<int>{901, 902, 903, 904}));
  const Json& first = reply["holding_information"][0];
  EXPECT_EQ(first["receive_flag"], "0");
  EXPECT_EQ(first["active_start"], "2026-12-20 00:00:00");
  EXPECT_EQ(reply["else_information"][0]["active_start"], "2026-12-14 14:30:00");

  ASSERT_EQ(reply["present"].size(), SamplePresents().size());
  for (const Json& row : reply["present"]) {
    EXPECT_EQ(row["receive_flg"], "0");
    // The date tells when the present came into the box: it equals the sign-up time while
    // receive_flg still says it is not received.
    EXPECT_EQ(row["received_date"], "2026-12-20 20:00:00");
  }
  // The experience present may be received for fourteen days; the coins without an end.
  const auto byId = [&](int id) {
    for (const Json& row : reply["present"])
      if (row["id"] == id) return row;
    return Json();
  };
  // 20 December plus 14 days is 3 January, at the hour of the sign-up. A present without an end
  // has no active_end key at all, rather than a null one.
  EXPECT_EQ(byId(2)["active_end"], "2027-01-03 20:00:00");
  EXPECT_FALSE(byId(1).contains("active_end"));
}

TEST_F(NoticeEndpointsTest, AReadNoticeStaysReadAndOnlyPublishedNoticesCanBeRead) {
  SignUp();
  EXPECT_EQ(Post("set_user_notice.php", {{"notice_id", 902}})["code"], 0);
  EXPECT_EQ(Post("set_user_notice.php", {{"notice_id", "1001"}})["code"], 0) << "an id read through its text";
  const Json reply = Post("get_notice.php");
  std::set<int> read;
  for (const char* list : {"holding_information", "else_information"})
    for (const Json& row : reply[list])
      if (row["receive_flag"] == "1") read.insert(row["id"].get<int>());
  EXPECT_EQ(read, (std::set<int>{902, 1001}));

  // An unpublished id, a negative one, text with a trailing letter, null, and 902 plus 4294967296,
  // which would pass as notice 902 if cut to 32 bits.
  for (const Json& id : {Json(7), Json(-1), Json("902x"), Json(nullptr), Json(4294968198LL)})
    EXPECT_EQ(Code("set_user_notice.php", {{"notice_id", id}}), 10010000) << id.dump();
}

TEST_F(NoticeEndpointsTest, PresentsPastTheirEndLeaveTheBoxUnlessReceived) {
  SignUp();
  // Eight days lies between two ends: past the seven days of present 4, within the fourteen of
  // present 2.
  now = kRegistration + 8 * kDay;
  std::set<int> ids;
  const Json presents = Post("get_notice.php")["present"];
  for (const Json& row : presents) ids.insert(row["id"].get<int>());
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 5})) << "the seven-day present has ended";
  EXPECT_EQ(Code("get_present_detail.php", {{"present_id", 77}}), 10010000);
}

TEST_F(NoticeEndpointsTest, ThePresentDetailCarriesWhatItGives) {
  SignUp();
  const Json detail = Post("get_present_detail.php", {{"present_id", "4"}})["present"];
  EXPECT_EQ(detail["id"], 4);
  EXPECT_EQ(detail["item_type"], 3);
  EXPECT_EQ(detail["target_character"], 1);
  EXPECT_EQ(detail["item_value"], 50);
  // A number here, where the list of get_notice.php sends the same flag as the text "0".
  EXPECT_EQ(detail["receive_flg"], 0);
  EXPECT_EQ(detail["active_end"], "2026-12-27 20:00:00");
  EXPECT_EQ(detail["received_date"], "2026-12-20 20:00:00");
  EXPECT_FALSE(detail["body"].get<std::string>().empty());
}

TEST_F(NoticeEndpointsTest, ReceivingAPresentGivesItOnceAndAnswersTheTotals) {
  SignUp();
  const Json coins = Post("set_receive_present.php", {{"present_id", 1}});
  EXPECT_EQ(coins["coin"], 300);
  EXPECT_EQ(coins["exp"], 0);
  EXPECT_EQ(coins["intimacy"], (Json{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}));
  // The refusals are told apart by code: 20050001 for a present received before, 20050002 for one
  // past its end, 10010000 for an unknown id.
  EXPECT_EQ(Code("set_receive_present.php", {{"present_id", 1}}), 20050001) << "received already";
  EXPECT_EQ(Code("set_receive_present.php", {{"present_id", 99}}), 10010000);

  const Json hiyori = Post("set_receive_present.php", {{"present_id", "4"}});
  EXPECT_EQ(hiyori["intimacy"]["1"], 50) << "for its character only";
  EXPECT_EQ(hiyori["intimacy"]["2"], 0);
  // Present 3 gives 30 to each character on top of what is there, so character 1 goes from 50 to
  // 80 and the others from 0 to 30.
  const Json all = Post("set_receive_present.php", {{"present_id", 3}});
  EXPECT_EQ(all["intimacy"], (Json{{"1", 80}, {"2", 30}, {"3", 30}, {"4", 30}, {"5", 30}}));
  Post("set_receive_present.php", {{"present_id", 5}});
  EXPECT_EQ(Post("get_present_detail.php", {{"present_id", 5}})["present"]["receive_flg"], 1);

  now = kRegistration + 15 * kDay;
  EXPECT_EQ(Code("set_receive_present.php", {{"present_id", 2}}), 20050002) << "past its end";
  // Looks at the stored account, not at a reply: the refused present 2 must leave exp at 0.
  const auto account = peer_.server().FindAccount(userId_);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->coin, 300);
  EXPECT_EQ(account->exp, 0);
}

TEST_F(NoticeEndpointsTest, ReceiveAllTakesEveryPresentStillOpen) {
  SignUp();
  Post("set_receive_present.php", {{"present_id", 1}});
  now = kRegistration + 8 * kDay;  // the seven-day present has ended
  const Json totals = Post("set_receive_present_all.php");
  EXPECT_EQ(totals["coin"], 300) << "the coins were received before";
  EXPECT_EQ(totals["exp"], 120);
  // Present 4 has ended and is skipped, so character 1 stays level with the others at 30.
  EXPECT_EQ(totals["intimacy"], (Json{{"1", 30}, {"2", 30}, {"3", 30}, {"4", 30}, {"5", 30}}));
  std::set<int> received;
  const Json presents = Post("get_notice.php")["present"];
  for (const Json& row : presents)
    if (row["receive_flg"] == "1") received.insert(row["id"].get<int>());
  EXPECT_EQ(received, (std::set<int>{1, 2, 3, 5}));
  EXPECT_EQ(Post("set_receive_present_all.php"), totals) << "nothing more to receive: the same totals";
}

// The home screen's notice and present badges: up while a published notice is unread or a
// present can be received, down once all are read and received, up again for a new present.
TEST_F(NoticeEndpointsTest, TheBadgesFollowWhatIsUnreadAndUnreceived) {
  SignUp();
  const auto badges = [&] {
    const Json b = Post("user_status.php")["badges"];
    // A missing badge reads as -1, so it cannot pass for a badge that is down.
    return std::pair{b.value("info", -1), b.value("present", -1)};
  };
  EXPECT_EQ(badges(), std::pair(1, 1));
  const auto readAll = [&] {
    const Json reply = Post("get_notice.php");
    for (const char* list : {"holding_information", "else_information"})
      for (const Json& row : reply[list]) Post("set_user_notice.php", {{"notice_id", row["id"]}});
  };
  readAll();
  EXPECT_EQ(badges(), std::pair(0, 1));
  Post("set_receive_present_all.php");
  EXPECT_EQ(badges(), std::pair(0, 0));
  peer_.server().GivePresent(userId_, {"年末のごあいさつ", "今年もありがとう。", 5, 0, 100, 3});
  EXPECT_EQ(badges(), std::pair(0, 1));
}

TEST_F(NoticeEndpointsTest, GivenPresentsComeNewestFirst) {
  SignUp();
  now = kRegistration + kDay;
  const int id = peer_.server().GivePresent(userId_, {"年末のごあいさつ", "今年もありがとう。", 5, 0, 100, 3});
  EXPECT_EQ(id, 100);
  EXPECT_EQ(peer_.server().GivePresent("999999", {"x", "", 5, 0, 1, {}}), 0) << "no such account";
  const Json presents = Post("get_notice.php")["present"];
  ASSERT_EQ(presents.size(), SamplePresents().size() + 1);
  EXPECT_EQ(presents[0]["id"], 100);
  // Given on the 21st with 3 days to receive it, the present ends on the 24th at the same hour.
  EXPECT_EQ(presents[0]["active_end"], "2026-12-24 20:00:00");
}

TEST_F(NoticeEndpointsTest, TheBuyHistoryListsThePurchasesAsMade) {
  SignUp();
  EXPECT_EQ(Post("get_user_buy_item_list.php")["item"], Json::array());
  // The last argument is the purchase's age in days: 3 before 20 December gives the 17th, 1 gives
  // the 19th.
  peer_.server().AddPurchase(userId_, 101, 300, 3);
  peer_.server().AddPurchase(userId_, 120, 120, 1);
  const Json items = Post("get_user_buy_item_list.php")["item"];
  EXPECT_EQ(items, (Json{{{"id", 101}, {"price", 300}, {"buy_date", "2026-12-17 20:00:00"}},
                         {{"id", 120}, {"price", 120}, {"buy_date", "2026-12-19 20:00:00"}}}));
}

TEST_F(NoticeEndpointsTest, NoticePagesAreServedByTheirDecimalIdOnly) {
  httplib::Client raw("127.0.0.1", peer_.server().port());
  const auto page = raw.Get("/api/notice.php?id=1002");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("冬のぽかぽかキャンペーン開催中！"), std::string::npos);
  EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
  // No id, an empty one, an unknown one, then ids with a space, a plus sign, a path, and too many
  // digits for 32 bits. They must give the 404 page and not be trimmed or cut into a valid id.
  for (const char* query : {"", "?id=", "?id=1", "?id=1002%20", "?id=+1002", "?id=../rule.html", "?id=99999999999"}) {
    const auto missing = raw.Get(std::string("/api/notice.php") + query);
    ASSERT_TRUE(missing) << query;
    EXPECT_EQ(missing->status, 404) << query;
    EXPECT_NE(missing->body.find("お知らせが見つかりません"), std::string::npos) << query;
  }
}

TEST(ServerTime, ReadsBackWhatItWrites) {
  for (const std::int64_t t : {kRegistration, std::int64_t{0}, std::int64_t{951782400}})
    EXPECT_EQ(ParseServerTime(FormatServerTime(t)), t);
  // Empty text, a date without a time, a day that does not exist, hour 24 and slashes are refused
  // rather than turned into a nearby time.
  for (const char* text : {"", "2026-12-20", "2026-02-30 00:00:00", "2026-12-20 24:00:00", "2026/12/20 00:00:00"})
    EXPECT_FALSE(ParseServerTime(text)) << text;
}

}  // namespace
}  // namespace nk::localserver
