// Checks of the sample content as the app loads it: the tables hold what the features
// need, coherently (every character has items, stories, lines; ladders and release rows
// cover every level; holidays are the real ones; every text key the app uses exists).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "app/App.h"
#include "characters/HomeTalkLists.h"
#include "foundation/master/BannerTableComponent.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/master/ShopReleaseTableComponent.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/master/VoiceMasterComponent.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvScriptManager.h"
#include "scenario/script/AdvScpCmdTable.h"
#include "scenario/stage/AdvMsgText.h"
#include "shop/CharaSelectDialog.h"
#include "title_home/home/Home_Tutorial.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Stepping.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "ui/banner/BannerScroll.h"
#include "ui/banner/OpenWebPage.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {
namespace {

// Starts the whole app anew for each test, with a manual clock, and gives the test bodies the
// table manager once every table has loaded.
class SampleContent : public ::testing::Test {
 protected:
  void SetUp() override {
    app.engine().SetFramesWaitForWorkers(true);
    app.Start();
    manager = DataTableManager::InScene(app.engine());
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use manager without
    // checking it for null.
    ASSERT_NE(manager, nullptr);
    // Loading finishes over several frames, so the engine is stepped until each table reports
    // itself loaded. Reading a table earlier could find it empty.
    ASSERT_TRUE(testing::StepUntil(app.engine(), [&] {
      for (DataTableBase* t : manager->AllTables())
        if (!t->IsLoaded()) return false;
      return true;
    }, 10));
  }
  // The title scene's start runs work on a worker thread: the app ends only after it.
  void TearDown() override { app.engine().WaitForWorkers(5); }

  App app{AppSettings{}, std::make_shared<ManualClock>()};
  DataTableManager* manager = nullptr;
};

TEST_F(SampleContent, FiveCharactersWithNamesAndStories) {
  const CharMaster& chars = *manager->CharMaster().Get();
  ASSERT_EQ(chars.table.size(), 5u);
  for (int id = 1; id <= 5; ++id) {
    // Rows lie in id order without gaps, so id 1 is at index 0 and id 5 at index 4.
    const auto& row = chars.table[static_cast<std::size_t>(id - 1)];
    EXPECT_EQ(row.id, id);
    EXPECT_FALSE(row.name.empty());
    EXPECT_FALSE(row.name_H.empty());
    EXPECT_GT(row.age, 0);
    // regex_match has to match the whole string, so "3/14" passes and "3/14 " does not. Only the
    // shape is checked, not whether the day exists in that month.
    EXPECT_TRUE(std::regex_match(row.birthday, std::regex("[0-9]{1,2}/[0-9]{1,2}"))) << row.birthday;
  }
  const ScenarioMaster& stories = *manager->ScenarioMaster().Get();
  std::set<std::string> ids;
  // insert reports false in second when the id is already in the set. The filled set also serves
  // the lookups below, so this loop has to run to its end first.
  for (const auto& s : stories.table) EXPECT_TRUE(ids.insert(s.scenarioId).second) << "duplicate " << s.scenarioId;
  EXPECT_TRUE(ids.count("100101")) << "the tutorial story";
  for (int id = 1; id <= 5; ++id) {
    // Only stories with commonnessFlg clear count as a character's own; shared ones do not help
    // reach the minimum of two.
    int own = 0;
    for (const auto& s : stories.table)
      if (!s.commonnessFlg && s.characterId == id) ++own;
    EXPECT_GE(own, 2) << "character " << id;
  }
  // A readingStory of "0" stands for no required story. Any other value must be the id of a row in
  // this same table, or the story would wait for one that does not exist.
  for (const auto& s : stories.table)
    if (s.readingStory != "0") EXPECT_TRUE(ids.count(s.readingStory)) << s.scenarioId << " needs " << s.readingStory;
  // Character id 0 belongs to nobody in the character table, so the record must answer "None"
  // without a name lookup.
  for (IndividualScenario& record : manager->ScenarioMaster().getIndividualScenarioData()) {
    const std::string expected = record.GetCharacterId() == 0 ? "None" : chars.GetCharName(record.GetCharacterId());
    EXPECT_EQ(record.GetCharacterName(app.engine()), expected) << record.GetScenarioId();
  }
}

TEST_F(SampleContent, LaddersAndReleaseRowsCoverEveryLevelTheReadersAsk) {
  const UserExpTable& exp = *manager->UserExpTable().Get();
  const CharaIntimacyTable& intimacy = *manager->IntimacyTable().Get();
  const ShopReleaseTable& release = *manager->ShopReleaseComponent().Get();
  // The three tables have different ranges: experience covers 0 to 999, intimacy 0 to 998 and
  // release rows 1 to 999. The ContainsKey checks are ASSERTs, so a gap stops the test before a
  // value is read from it.
  for (int level = 0; level <= 999; ++level) {
    ASSERT_TRUE(exp.ContainsKey(level)) << level;
    // The rise is strict: two neighbouring levels with the same threshold fail. Level 0 is left
    // out because there is no level below it to compare with.
    if (level > 0) EXPECT_GT(exp.GetNextExp(level), exp.GetNextExp(level - 1)) << level;
    if (level <= 998) ASSERT_TRUE(intimacy.ContainsKey(level)) << level;
    if (level > 0 && level <= 998) EXPECT_GT(intimacy.GetNextIntimacy(level), intimacy.GetNextIntimacy(level - 1));
    if (level >= 1) EXPECT_TRUE(release.GetStage(level)) << level;
  }
  EXPECT_EQ(exp.GetNextExp(0), 0);
  EXPECT_EQ(intimacy.GetNextIntimacy(0), 0);
}

TEST_F(SampleContent, EveryCharacterHasItemsInEveryCategoryReleasedByARow) {
  const ShopMaster& shop = *manager->ShopMaster().Get();
  const ShopReleaseTable& release = *manager->ShopReleaseComponent().Get();
  std::set<int> ids;
  for (const auto& item : shop.table) {
    EXPECT_TRUE(ids.insert(item.id).second) << "duplicate item " << item.id;
    EXPECT_FALSE(item.item_name.empty());
    EXPECT_GE(item.clothes_type, 0);
    EXPECT_LE(item.clothes_type, 6);
    EXPECT_GE(item.category_number, 1);
    // An unlock value of 0 means no condition. A value that is set must be found in the release
    // table with a level above 0, or no level would ever release the item.
    if (item.unlock_level > 0) EXPECT_GT(release.GetLevel(item.unlock_level), 0) << item.id;
    if (item.unlock_character_intimacy > 0) EXPECT_GT(release.GetIntimacy(item.unlock_character_intimacy), 0) << item.id;
    // An intimacy condition with no particular character (unlock_character_id 0) is looked up in
    // the common column as well as in the intimacy one.
    if (item.unlock_character_id == 0 && item.unlock_character_intimacy > 0)
      EXPECT_GT(release.GetCommon(item.unlock_character_intimacy), 0) << item.id;
  }
  for (int character = 1; character <= 5; ++character)
    for (int type = 0; type <= 6; ++type) {
      // An item with share 0 counts for every character, otherwise only for the character whose id
      // it holds. All 35 pairs of 5 characters and 7 categories need at least one item.
      bool found = false;
      for (const auto& item : shop.table)
        found |= item.clothes_type == type && (item.share == 0 || item.share == character);
      EXPECT_TRUE(found) << "character " << character << ", category " << type;
    }
}

// Japan's public holidays by the rules of the holiday law: fixed dates, Happy Monday
// holidays, the equinox days (the usual formula for 1980-2099), substitute holidays
// (the next non-holiday after a holiday on a Sunday) and citizen's holidays (a day
// between two holidays); 2020 and 2021 moved three holidays for the Olympic Games.
std::map<DateTime, std::string> HolidaysOf(int year) {
  auto nthMonday = [year](int month, int n) {
    DateTime first(year, month, 1);
    // Days from the 1st to the first Monday, with Sunday as 0. January 2026 starts on a Thursday
    // (4), so (8 - 4) % 7 = 4 gives the 5th, and the second Monday is the 12th. A month that
    // starts on a Monday gives 7 % 7 = 0.
    int offset = (8 - static_cast<int>(first.DayOfWeekValue())) % 7;
    return first.AddDays(offset + 7 * (n - 1));
  };
  auto equinox = [year](double base) {
    // The year count is divided by 4 as an integer, which takes off one day per leap year, and the
    // sum is then cut to a whole day. March 2026: 20.8431 + 0.242194 * 46 - 11 = 20.98, so the
    // 20th.
    return static_cast<int>(base + 0.242194 * (year - 1980) - static_cast<int>((year - 1980) / 4));
  };
  std::map<DateTime, std::string> h = {
      {DateTime(year, 1, 1), "元日"},          {nthMonday(1, 2), "成人の日"},
      {DateTime(year, 2, 11), "建国記念の日"}, {DateTime(year, 2, 23), "天皇誕生日"},
      {DateTime(year, 3, equinox(20.8431)), "春分の日"}, {DateTime(year, 4, 29), "昭和の日"},
      {DateTime(year, 5, 3), "憲法記念日"},    {DateTime(year, 5, 4), "みどりの日"},
      {DateTime(year, 5, 5), "こどもの日"},    {nthMonday(7, 3), "海の日"},
      {DateTime(year, 8, 11), "山の日"},       {nthMonday(9, 3), "敬老の日"},
      {DateTime(year, 9, equinox(23.2488)), "秋分の日"}, {nthMonday(10, 2), "スポーツの日"},
      {DateTime(year, 11, 3), "文化の日"},     {DateTime(year, 11, 23), "勤労感謝の日"},
  };
  // Each branch spells out the map type because both sides of a conditional expression need a
  // common type, which bare braces do not have.
  const std::map<std::string, std::pair<int, int>> moved =
      year == 2020   ? std::map<std::string, std::pair<int, int>>{{"海の日", {7, 23}}, {"スポーツの日", {7, 24}}, {"山の日", {8, 10}}}
      : year == 2021 ? std::map<std::string, std::pair<int, int>>{{"海の日", {7, 22}}, {"スポーツの日", {7, 23}}, {"山の日", {8, 8}}}
                     : std::map<std::string, std::pair<int, int>>{};
  for (const auto& [holiday, day] : moved) {
    // A plain reference for the lambda to capture; not every compiler accepts capturing a
    // structured binding directly.
    const std::string& named = holiday;
    // The rule has already entered the holiday on its usual date, so that entry is removed by name
    // before the moved one is added. In 2020 海の日 would otherwise stand on both 20 and 23 July.
    std::erase_if(h, [&named](const auto& entry) { return entry.second == named; });
    h[DateTime(year, day.first, day.second)] = holiday;
  }
  // A copy taken before any day is derived. The two loops below judge by these dates alone, so an
  // added day never gives rise to another, and inserting into h does not disturb the iteration.
  const auto national = h;
  for (const auto& [day, name] : national) {
    const DateTime between = day.AddDays(1);
    // In 2026, 21 and 23 September are holidays and the 22nd is not, so the 22nd is added. 3 and 5
    // May also lie two days apart, but the 4th is a holiday already and keeps its name.
    if (national.count(day.AddDays(2)) && !national.count(between)) h[between] = "国民の休日";
  }
  for (const auto& [day, name] : national) {
    if (day.DayOfWeekValue() != DayOfWeek::Sunday) continue;
    // The search runs over h, which by now holds the citizen's holidays too, so it steps past
    // those as well. 3 May 2026 is a Sunday, the 4th and 5th are taken, and the substitute falls
    // on the 6th.
    DateTime next = day.AddDays(1);
    while (h.count(next)) next = next.AddDays(1);
    h[next] = "振替休日";
  }
  return h;
}

// Every year the calendars show.
TEST_F(SampleContent, HolidaysAreJapansFor2020To2049) {
  HolidayMasterComponents& holidays = manager->HolidayMaster();
  for (int year = 2020; year <= 2049; ++year) {
    const auto expected = HolidaysOf(year);
    for (int month = 1; month <= 12; ++month) {
      std::map<DateTime, std::string> want;
      for (const auto& [day, name] : expected)
        if (day.Month() == month) want[day] = name;
      // The 15th merely picks the month; the answer is the map of the whole month. Comparing whole
      // maps catches surplus days as well as missing ones, and a month without holidays, such as
      // June, must give an empty map.
      EXPECT_EQ(holidays.GetHolidayData(DateTime(year, month, 15)), want) << year << "-" << month;
    }
  }
  // Spot checks that do not depend on the rules above.
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2026, 9, 1)).at(DateTime(2026, 9, 22)), "国民の休日");
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2025, 5, 1)).at(DateTime(2025, 5, 6)), "振替休日");
  // The equinox of 2027 falls on Sunday 21 March, which moves the day off to Monday.
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2027, 3, 1)).at(DateTime(2027, 3, 22)), "振替休日");
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2021, 8, 1)).at(DateTime(2021, 8, 9)), "振替休日") << "the moved 山の日";
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2020, 10, 1)).size(), 0u) << "no スポーツの日 in October 2020";
  // The equinox of 2032 comes on the 22nd, a day earlier than in 2026, so the day between it and
  // 敬老の日 on the 20th is the 21st.
  EXPECT_EQ(holidays.GetHolidayData(DateTime(2032, 9, 1)).at(DateTime(2032, 9, 21)), "国民の休日");
  // The loop asks only for the 30 years, so the row count is what reveals rows dated outside them.
  EXPECT_EQ(holidays.Get()->table.size(), 535u);
}

TEST_F(SampleContent, EveryTextKeyTheAppUsesIsThere) {
  const TableText& texts = *manager->TableText().Get();
  // Keys are looked up exactly as spelled here, so a spelling can change only together with the
  // table and the code that asks for it.
  std::vector<std::string> keys = {
      "account_lock_message", "networl_error_dialog_message", "addressable_download_confirm",
      "addressable_download_error", "addressable_download_complete", "error", "push_notification_alarm",
      "push_notification_wakeup", CharaSelectDialog::kDefaultHeader, "soakmate_select"};
  for (std::string_view title : NavigationBarManager::kTitleKeys) keys.emplace_back(title);
  for (int c = 1; c <= 5; ++c) {
    keys.push_back("push_notification_bathing_" + std::to_string(c));
    keys.push_back("push_notification_boil_" + std::to_string(c));
  }
  // A banner's title is itself a text key, not the text to show.
  for (const auto& banner : manager->BannerTableComponent().Get()->list) keys.push_back(banner.title);
  for (const std::string& key : keys) EXPECT_TRUE(texts.ContainsKey(key)) << key;
  // These two texts must keep their {0} placeholder; a translation or rewrite that drops it leaves
  // no place for the inserted value.
  EXPECT_NE(texts.GetText("networl_error_dialog_message").find("{0}"), std::string::npos);
  EXPECT_NE(texts.GetText("addressable_download_confirm").find("{0}"), std::string::npos);
}

// The talk box breaks a line after 20 characters and shows three lines: every line of a home
// talk is broken by its author where it reads well, and a page fits in view.
TEST_F(SampleContent, HomeTalkLinesFitTheTalkBox) {
  // Matches every bracketed tag except [r] and [p], thanks to the negative lookahead. Those two
  // shape the layout and must stay for the scan below; the others take no room on a line and would
  // spoil the count.
  const std::regex tag(R"(\[(?!r\]|p\])[^\]]*\])");
  for (const auto& line : manager->HomeVoiceText().Get()->table) {
    const std::string text = std::regex_replace(line.value, tag, "");
    std::size_t lines = 1, start = 0;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t r = text.find("[r]", at), p = text.find("[p]", at);
      // find gives npos, the largest size_t, when a tag is absent, so the minimum is the nearer
      // break or else the end of the text.
      const std::size_t end = std::min({r, p, text.size()});
      // Length is counted in UTF-16 units, not bytes: a kana takes three bytes in UTF-8 but one
      // unit here, so 20 of them are 60 bytes and still fit.
      EXPECT_LE(Utf8ToUtf16(text.substr(start, end - start)).size(), 20u) << line.key << ": " << text.substr(start, end - start);
      if (end == text.size()) break;
      // [r] adds a line to the current page, while [p] opens a new page whose count starts again
      // at 1.
      lines = end == r ? lines + 1 : 1;
      EXPECT_LE(lines, static_cast<std::size_t>(AdvMsgText::kVisibleLines)) << line.key;
      // Both tags are three characters long, so the next line starts right after the tag. A text
      // that ends in a tag gives one last empty line, and the loop then stops at the end of the
      // text.
      at = start = end + 3;
    }
  }
}

// A month talk plays on any day of its month: December's, heard after the winter solstice
// too, offers no yuzu bath, which belongs to that one day.
TEST_F(SampleContent, DecembersMonthTalksHoldOnEveryDayOfIt) {
  const HomeVoiceText& talks = *manager->HomeVoiceText().Get();
  for (int c = 1; c <= 5; ++c) {
    const std::string key = "home_month_12_" + std::to_string(c);
    // Fatal, so that the search below, which passes when it finds nothing, is made on a talk that
    // exists.
    ASSERT_TRUE(talks.ContainsKey(key)) << key;
    EXPECT_EQ(talks.GetText(key).find("ゆず湯"), std::string::npos) << key << ": " << talks.GetText(key);
  }
}

TEST_F(SampleContent, VoicesNameFilesThatShip) {
  auto& resources = BuiltinResources::Of(app.engine());
  for (const auto& voice : manager->VoiceMaster().Get()->table)
    EXPECT_TRUE(resources.Exists("Sound/Voice/" + voice.filename)) << voice.filename;
  // The group captures the clip name alone. Home talks write the value without quotes, unlike the
  // story files, whose pattern further down expects them.
  const std::regex storage("storage=(vo_[0-9]{2}_[0-9]{4})");
  for (const auto& line : manager->HomeVoiceText().Get()->table)
    for (std::sregex_iterator it(line.value.begin(), line.value.end(), storage), end; it != end; ++it)
      EXPECT_TRUE(resources.Exists("Sound/Voice/" + (*it)[1].str())) << line.key;
  for (int c = 1; c <= 5; ++c) EXPECT_TRUE(manager->HomeVoiceText().Get()->ContainsKey("bath_top4_" + std::to_string(c)));
}

TEST_F(SampleContent, EveryFeatureGreetingAndVoiceShips) {
  auto& resources = BuiltinResources::Of(app.engine());
  const HomeVoiceText& talks = *manager->HomeVoiceText().Get();
  for (int c = 1; c <= 5; ++c) {
    const std::string id = std::to_string(c);
    // The key families write the id differently: plain for sleep and bath ("sleep_top_1"), with a
    // leading zero for steps and divination ("steps_top_1_01").
    std::vector<std::string> keys = {"sleep_top_" + id, "steps_top_1_0" + id, "steps_top_2_0" + id,
                                     "divination_top_1_0" + id};
    for (int n = 1; n <= 4; ++n) keys.push_back("bath_top" + std::to_string(n) + "_" + id);
    for (const std::string& key : keys) EXPECT_TRUE(talks.ContainsKey(key)) << key;
    for (const char* voice : {"2006", "2007", "2009", "2013", "2014", "2021"})
      EXPECT_TRUE(resources.Exists("Sound/Voice/vo_0" + id + "_" + voice)) << voice;
  }
}

// Every line the bath's screens say, for each companion, is there and speaks with a clip that
// ships: the bath, the tub filling and the sixteen trivia.
TEST_F(SampleContent, EveryBathLineOfEachCompanionHasItsVoice) {
  auto& resources = BuiltinResources::Of(app.engine());
  const HomeVoiceText& talks = *manager->HomeVoiceText().Get();
  const std::regex storage("storage=(vo_[0-9]{2}_[0-9]{4})");
  for (int c = 1; c <= 5; ++c) {
    const std::string id = std::to_string(c);
    std::vector<std::string> keys;
    for (const char* family : {"bath_style_", "bath_mode_", "bath_timer_start_", "bath_timer_startafter_",
                               "bath_timer_jsutbefore_", "bath_timer_countdown_", "bath_timer_end_", "bath_report_",
                               "bath_boil_top_", "bath_boil_setting_", "bath_boil_end_", "bath_private_"})
      keys.push_back(family + id);
    // The numbered families put the number before the companion's id, so "bath_top4_2" is the
    // fourth line of companion 2.
    for (int n = 1; n <= 4; ++n) keys.push_back("bath_top" + std::to_string(n) + "_" + id);
    for (int n = 1; n <= 16; ++n) keys.push_back("bath_trivia" + std::to_string(n) + "_" + id);
    for (const std::string& key : keys) {
      ASSERT_TRUE(talks.ContainsKey(key)) << key;
      const std::string script = manager->HomeVoiceText().VoiceText(key);
      std::smatch voice;
      // Only the first clip of a line is examined; the two checks below use its captured name.
      ASSERT_TRUE(std::regex_search(script, voice, storage)) << key << " has no voice";
      // The two digits after "vo_" are the companion's id, so a line copied from one companion to
      // another without changing its clip fails here.
      EXPECT_TRUE(voice[1].str().starts_with("vo_0" + id + "_")) << key << " speaks with another's voice";
      EXPECT_TRUE(resources.Exists("Sound/Voice/" + voice[1].str())) << key;
    }
    // The counted-down line ends by itself (at zero), so the closing line can follow.
    EXPECT_EQ(manager->HomeVoiceText().VoiceText("bath_timer_countdown_" + id).find("[p]"), std::string::npos);
  }
}

// The idle talk of every companion: sixteen calls and a leaving voice per intimacy rank, each
// with its own clip.
TEST_F(SampleContent, EveryIdleTalkOfEachCompanionHasItsVoice) {
  auto& resources = BuiltinResources::Of(app.engine());
  const std::regex storage("storage=(vo_[0-9]{2}_[0-9]{4})");
  // Shared by all five companions, so each of the 5 * (16 + 3) = 95 talks has to bring a clip of
  // its own.
  std::set<std::string> clips;
  for (int c = 1; c <= 5; ++c) {
    std::vector<std::string> keys;
    // Numbers are padded to two digits, from "home_incoming_1_01" to "home_incoming_1_16".
    for (int n = 1; n <= 16; ++n) keys.push_back(fmt::format("home_incoming_{}_{:02}", c, n));
    for (int r = 1; r <= 3; ++r) keys.push_back(fmt::format("home_leaving_{}_{:02}", c, r));
    for (const std::string& key : keys) {
      const std::string script = manager->HomeVoiceText().VoiceText(key);
      std::smatch voice;
      ASSERT_TRUE(std::regex_search(script, voice, storage)) << key;
      EXPECT_TRUE(voice[1].str().starts_with(fmt::format("vo_0{}_", c))) << key;
      EXPECT_TRUE(resources.Exists("Sound/Voice/" + voice[1].str())) << key;
      EXPECT_TRUE(clips.insert(voice[1].str()).second) << key << " shares its clip";
    }
  }
}

TEST_F(SampleContent, BannersReadAndHaveTheirPicturesInTheCatalog) {
  const auto& rows = manager->BannerTableComponent().Get()->list;
  ASSERT_GE(rows.size(), 2u) << "the home's strip turns";
  // Has to exist before ShownRows runs, so that whatever it logs about a row can be printed if the
  // sizes differ.
  LogCapture log;
  // A fixed moment stands in for the current time, so the result does not depend on the day the
  // test runs. Every row has to be on show at that moment, which a row whose period ends earlier
  // would break.
  const auto shown = BannerScroll::ShownRows(rows, "2027-06-01 12:00:00", "Home");
  EXPECT_EQ(shown.size(), rows.size()) << log.Text();
  for (const auto& row : rows) {
    EXPECT_TRUE(AssetCatalog::Of(app.engine()).Exists(row.image_id)) << row.image_id;
    EXPECT_TRUE(row.display == OpenWebPage::kWebView || row.display == OpenWebPage::kBrowser) << row.image_id;
    // Only rows that open in the browser need a full web address; the url of a web view row is not
    // checked.
    if (row.display == OpenWebPage::kBrowser) EXPECT_TRUE(IsWebAddress(row.url)) << row.url;
  }
}

// The sample stories are the interpreter's test bed: together they use every command of the
// tag language and every alias that names one.
TEST(SampleStories, UseEveryCommandOfTheTable) {
  std::set<int> used;
  std::string all;
  const std::filesystem::path folder = std::filesystem::path(NK_SOURCE_DIR) / "content" / "scenarios";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string text = testing::ReadFileText(file.path());
    // The raw text is kept as well, because the parsed commands carry only an id and no longer
    // show which alias was written.
    all += text;
    AdvScriptManager scripts;
    scripts.Initialize();
    scripts.SetTalkText(text);
    // CMD_NONE marks the end of the script.
    for (AdvScpCmd cmd = scripts.ReadScriptCmd(); cmd.CmdID != AdvScpCmdList::CMD_NONE; cmd = scripts.ReadScriptCmd()) {
      used.insert(static_cast<int>(cmd.CmdID));
      if (cmd.CmdID != AdvScpCmdList::CMD_MESSAGE) continue;
      // Line and page breaks are looked for inside the message that carries them: a newline in its
      // text counts as CMD_LF, and a first number of 1 as CMD_PAGE.
      if (cmd.Text(0)->find(u'\n') != std::u16string::npos) used.insert(static_cast<int>(AdvScpCmdList::CMD_LF));
      if (cmd.Number(0) == 1) used.insert(static_cast<int>(AdvScpCmdList::CMD_PAGE));
    }
  }
  // The two name tags are searched for in the raw text instead of among the parsed commands.
  if (all.find("[lastname]") != std::string::npos) used.insert(static_cast<int>(AdvScpCmdList::CMD_LASTNAME));
  if (all.find("[firstname]") != std::string::npos) used.insert(static_cast<int>(AdvScpCmdList::CMD_FIRSTNAME));
  for (int id = 1; id < AdvScpCmdTable::CMD_NUM; ++id)
    EXPECT_TRUE(used.count(id)) << Utf16ToUtf8(AdvScpCmdTable::Get(id).keyword) << " (" << id << ")";
  // The search includes the opening bracket and a following space, so a longer word that merely
  // starts with the alias does not count as a use of it. Aliases that name no command are passed
  // over.
  for (const auto& alias : AdvScpCmdTable::Aliases())
    if (alias.id != AdvScpCmdList::CMD_NONE)
      EXPECT_NE(all.find("[" + Utf16ToUtf8(alias.word) + " "), std::string::npos) << Utf16ToUtf8(alias.word);
}

TEST_F(SampleContent, StoryFilesLoadFromTheCatalogWithTheirNextFile) {
  AdvScriptManager scripts(&app.engine());
  scripts.Initialize();
  std::vector<std::string> backgrounds;
  // A return of 0 means the load was accepted, not that it is done. The list of backgrounds is
  // read only after IsCompleate, so it has to outlive the stepping.
  ASSERT_EQ(scripts.LoadFile("merlo_sc_99002", &backgrounds), 0);
  ASSERT_TRUE(testing::StepUntil(app.engine(), [&] { return scripts.IsCompleate(); }, 30));
  ASSERT_FALSE(scripts.IsError());
  EXPECT_TRUE(scripts.GetIsNextScenario());
  EXPECT_EQ(scripts.GetFileJumpName(), "merlo_sc_99003");
  EXPECT_EQ(backgrounds, std::vector<std::string>{"bg_0001"});
  EXPECT_EQ(scripts.GetVoiceNameList(), std::vector<std::string>{"vo_01_1007"}) << "the scan reads one form only";
  // The scan for voices and backgrounds leaves the reading position at the start, so the first
  // command read is still the title.
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, AdvScpCmdList::CMD_TITLE);
}

// Every story of the table plays whole: its file (and each file it chains to) reads without
// an error, every clip and picture it names ships, and its album icon and still are in the
// catalogue. A story whose lines were written but not voiced fails here.
TEST_F(SampleContent, EveryStoryOfTheTableShipsItsFilesVoicesAndPictures) {
  auto& resources = BuiltinResources::Of(app.engine());
  auto& catalog = AssetCatalog::Of(app.engine());
  const std::regex voice("storage=\"(vo_[0-9]{2}_[0-9]{4})\"");
  const std::regex picture("\\[(?:image|still) storage=\"([^\"]+)\"");
  const std::regex next("\\[filejump layer=\"([^\"]+)\"");
  const std::filesystem::path folder = std::filesystem::path(NK_SOURCE_DIR) / "content" / "scenarios";
  for (const auto& record : manager->ScenarioMaster().Get()->table) {
    // Follows the chain from the story's first file: each round replaces the name with the target
    // of its filejump, and a file without one ends the loop. Stories therefore must not chain in a
    // circle.
    for (std::string file = "merlo_sc_" + record.scenarioId; !file.empty();) {
      // A new manager for each file, so no state or error carries over from the one before.
      AdvScriptManager scripts(&app.engine());
      scripts.Initialize();
      ASSERT_EQ(scripts.LoadFile(file, nullptr), 0) << file;
      ASSERT_TRUE(testing::StepUntil(app.engine(), [&] { return scripts.IsCompleate(); }, 30)) << file;
      EXPECT_FALSE(scripts.IsError()) << file;
      // The names are taken from the source text by pattern, while the load above goes through the
      // catalogue, so a file has to be present in both places.
      const std::string text = testing::ReadFileText(folder / (file + ".txt"));
      int voices = 0;
      for (std::sregex_iterator it(text.begin(), text.end(), voice), end; it != end; ++it, ++voices)
        EXPECT_TRUE(resources.Exists("Sound/Voice/" + (*it)[1].str())) << file << ": " << (*it)[1];
      EXPECT_GT(voices, 0) << file;
      // A picture may come from either place: the asset catalogue or the built-in Image folder.
      for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it)
        EXPECT_TRUE(catalog.Exists((*it)[1].str()) || resources.Exists("Image/" + (*it)[1].str())) << file << ": " << (*it)[1];
      std::smatch jump;
      file = std::regex_search(text, jump, next) ? jump[1].str() : std::string();
    }
    // Both fields are lists that may hold empty names; those are skipped and the rest must be in
    // the catalogue.
    for (const auto* names : {&record.iconFile, &record.imageFile})
      for (const std::string& name : *names)
        if (!name.empty()) EXPECT_TRUE(catalog.Exists(name)) << record.scenarioId << ": " << name;
  }
}

// A user hears the companion say something fitting at every hour and date: every key the
// home talk builds, for every companion, rank, hour and day, has a talk with a voice.
TEST_F(SampleContent, EveryCompanionHasEveryTalkTheHomeBuilds) {
  const auto& talks = *manager->HomeVoiceText().Get();
  auto& resources = BuiltinResources::Of(app.engine());
  // Gathers the failures instead of reporting each one. The same key is built for many hours, and
  // the set keeps it once.
  std::set<std::string> missing;
  // Handed to BuildHomeTalkLists as its callback, so the test sees the keys the real code builds
  // instead of repeating its rules. The key goes back unchanged; a talk without a [p] counts as
  // missing.
  const auto need = [&](const std::string& key) {
    if (!talks.ContainsKey(key) || talks.GetText(key).find("[p]") == std::string::npos) missing.insert(key);
    return key;
  };
  for (int c = 1; c <= 5; ++c) {
    const std::string id = std::to_string(c);
    for (const std::string& key : {"home_program_start_" + id, "home_program_end_" + id, "home_leaving_" + id + "_7day",
                                   "tutorial_first_greeting_" + id, "tutorial_end_greeting_" + id,
                                   "intimacy_level_up_" + id, "intimacy_level_up_" + id + "_rank2",
                                   "intimacy_level_up_" + id + "_rank3"})
      need(key);
    for (int rank = 1; rank <= 3; ++rank) {
      for (int hour = 0; hour < 24; ++hour) {
        HomeTalkDay day;
        day.characterId = c;
        day.rank = rank;
        day.hour = hour;
        // Walks through the months along with the hours: hour 0 gives January, 11 December, 12
        // January again and 23 December. Each month is thus seen at two hours, always on the 26th.
        day.today = {hour % 12 + 1, 26};
        day.year = 2026;
        day.registered = day.today;
        day.registeredYear = 2025;
        day.userBirthday = day.today;
        day.badgesInfo = day.badgesPresent = day.badgesShop = day.badgesMemory = 1;
        day.hasTodo = true;
        BuildHomeTalkLists(day, need);
      }
    }
    // The loop above only tries the 26th, so the keys of the special days are asked for by their
    // own codes.
    for (const MonthDay& special : SpecialDays()) need("home_specific_" + special.Code() + "_" + id);
    // Each companion speaks of the other four's birthdays, not of its own, which makes 20 keys in
    // all.
    for (int k = 1; k <= 5; ++k)
      if (k != c) need("home_birthday_char_" + id + "_" + std::to_string(k));
    for (int line = 1201; line <= 1208; ++line)
      EXPECT_TRUE(resources.Exists(fmt::format("Sound/Voice/vo_{:02}_{}", c, line))) << "tutorial line " << line;
  }
  for (const char* key : Home_Tutorial::kTalkKeys) {
    need(key);
    EXPECT_NE(talks.GetText(key).find("storage=vo_{0}_"), std::string::npos) << key;
  }
  // gtest evaluates the streamed message only when the check fails, so begin is never dereferenced
  // on an empty set.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, such as " << *missing.begin();
}

TEST_F(SampleContent, WeatherAreasHaveNames) {
  const TableMasterWeather& weather = *manager->MasterWeather().Get();
  EXPECT_GE(weather.data.size(), 5u);
  // The expected area name is city_kenn and city_name joined by one space.
  for (const auto& area : weather.data) EXPECT_EQ(weather.GatAreaName(area.id), area.city_kenn + " " + area.city_name);
}

}  // namespace
}  // namespace nk
