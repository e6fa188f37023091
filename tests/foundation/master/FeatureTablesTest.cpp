/*
 * Loads each feature's master table from small texts and checks the lookups that its component
 * offers. A table is either added, so that the test sees the defaults before the first request
 * loads it, or added and loaded in one go. Most sources are CSV, while the weather areas come from
 * JSON. The cases fix how cells turn into records and what a missing, repeated or malformed entry
 * gives: an exception, an empty answer or a log line.
 */
#include <gtest/gtest.h>

#include "foundation/master/BannerTableComponent.h"
#include "foundation/master/DivinationMasterComponents.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/master/TableMasterDailyMissionComponent.h"
#include "foundation/master/TableMasterStandardMissionComponent.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "foundation/master/VoiceMasterComponent.h"
#include "platform/core/Log.h"
#include "platform/fields/CsvRowReader.h"
#include "tests/support/MasterTables.h"

namespace nk {
namespace {

class FeatureTables : public ::testing::Test {
 protected:
  Engine engine;
  test::TempContent content;
};

// The commonness cells are 1, 0, empty and 2, so one row tests the match and three test near
// misses. Colons separate several names within one cell.
constexpr const char* kScenarios =
    "id,fileName,scenarioId,scenarioName,commonness,characterId,qualifyLv,readingStory,iconFile,imageFile,continuou\n"
    "1,s100101,100101,はじまり,1,0,0,0,icon_a:icon_b,,0\n"
    "2,s110101,110101,湯けむり,0,1,2,100101,,still_a::still_c,1\n"
    "3,s110102,110102,夜空,,1,3,110101,icon_c,still_d,0\n"
    "4,s120101,120101,雨音,2,2,1,0,icon_d,still_e,0\n";

TEST_F(FeatureTables, ScenarioRowsSplitIntoCommonAndIndividualRecords) {
  auto& scenarios = test::AddTable<ScenarioMasterComponent>(engine, content, "Master/ScenarioMaster", kScenarios);
  // These getters answer with empty lists and start the load. The predicate below could not do
  // that, as Get without arguments only looks.
  EXPECT_TRUE(scenarios.getCommonnessScenarioData().empty());
  EXPECT_TRUE(scenarios.getIndividualScenarioData().empty());
  // Capturing starts before the frames are stepped, because the count is logged during the load.
  LogCapture log;
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return scenarios.Get() != nullptr; }, 10));
  // Five is the header plus four data rows.
  EXPECT_TRUE(log.Contains("csv.Count : 5")) << log.Text();

  const auto common = scenarios.getCommonnessScenarioData();
  ASSERT_EQ(common.size(), 1u) << "only the exact text 1 is common; 0, empty and 2 are not";
  EXPECT_EQ(common[0].GetScenarioId(), "100101");
  EXPECT_EQ(common[0].GetScenarioName(), "はじまり");
  EXPECT_EQ(common[0].scenarioIcon().iconCount, 2);
  EXPECT_EQ(common[0].GetFirstIconPath(), "icon_a");
  EXPECT_TRUE(common[0].GetIsImageFlg()) << "an empty image cell is one empty name";
  // Splitting an empty cell gives one name of length zero, so the count is 1 and the image flag is
  // set although there is no path to show.
  EXPECT_EQ(common[0].scenarioImage().imageCount, 1);
  EXPECT_EQ(common[0].GetFirstImagePath(), "");

  const auto all = scenarios.getIndividualScenarioData();
  ASSERT_EQ(all.size(), 4u) << "every row, the common one included";
  EXPECT_EQ(all[1].GetCharacterId(), 1);
  EXPECT_EQ(all[1].GetQualificationLV(), 2);
  EXPECT_EQ(all[1].GetReadeingStory(), "100101");
  EXPECT_EQ(all[1].GetScenarioContinuou(), 1);
  // Two adjacent colons keep the empty name between them, so still_a::still_c gives three entries
  // and the positions are preserved.
  EXPECT_EQ(all[1].scenarioImage().imagePaths, (std::vector<std::string>{"still_a", "", "still_c"}));
  EXPECT_EQ(all[1].scenarioImage().imageCount, 3);
  EXPECT_EQ(CsvRowReader::SplitNames("a:b"), (std::vector<std::string>{"a", "b"}));
  // The number of names is the number of colons plus one, even when no name has any text.
  EXPECT_EQ(CsvRowReader::SplitNames(":"), (std::vector<std::string>{"", ""}));
}

TEST_F(FeatureTables, ScenarioRecordsWithoutPicturesHaveNoFlags) {
  // Each list brings one name, yet the flags stay false and no icon path is kept: passing names is
  // not enough to give a record pictures.
  const IndividualScenario none("1", 1, "t", 1, "0", 0, 0, -1, {"x"}, {"y"});
  EXPECT_FALSE(none.GetIsIconFlg());
  EXPECT_FALSE(none.GetIsImageFlg());
  EXPECT_TRUE(none.scenarioIcon().iconPaths.empty());
  EXPECT_EQ(none.GetFirstIconPath(), "");
}

constexpr const char* kHolidays =
    "date,name\n"
    "2026/01/01,元日\n"
    "2026/01/12,成人の日\n"
    "2026/02/11,建国記念の日\n"
    "2026/02/23,天皇誕生日\n";

TEST_F(FeatureTables, HolidaysByMonth) {
  auto& holidays = test::AddTable<HolidayMasterComponents>(engine, content, "Master/HolidayMaster", kHolidays);
  EXPECT_TRUE(holidays.GetHolidayData(DateTime(2026, 1, 5)).empty());
  // False here means only that the table is not parsed; the same month has holidays once it is.
  EXPECT_FALSE(holidays.GetIsContainsKey(DateTime(2026, 1, 5)));
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return holidays.Get() != nullptr; }, 10));

  for (int day : {1, 15, 31}) {
    // The first, a middle and the last day, each with a time of 13:30, show that just the year and
    // month of the argument select the entries.
    const auto january = holidays.GetHolidayData(DateTime(2026, 1, day, 13, 30, 0));
    ASSERT_EQ(january.size(), 2u) << day;
    EXPECT_EQ(january.at(DateTime(2026, 1, 1)), "元日");
    EXPECT_EQ(january.at(DateTime(2026, 1, 12)), "成人の日");
  }
  EXPECT_TRUE(holidays.GetHolidayData(DateTime(2026, 3, 1)).empty());
  EXPECT_TRUE(holidays.GetHolidayData(DateTime(2025, 1, 1)).empty()) << "the year counts";
  // Asks about the month, not the day: the 28th is no holiday, but the 11th and the 23rd are.
  EXPECT_TRUE(holidays.GetIsContainsKey(DateTime(2026, 2, 28)));
  EXPECT_FALSE(holidays.GetIsContainsKey(DateTime(2026, 4, 1)));
}

TEST_F(FeatureTables, HolidayDatesHaveOneFixedFormAndOneNamePerDay) {
  struct DateCase {
    const char* cell;
    bool ok;
  };
  // The accepted form is four, two and two digits with slashes. 2026/02/30 has that form and fails
  // because there is no such day.
  for (const DateCase& c : std::vector<DateCase>{{"2026/01/01", true}, {"2026-01-01", false}, {"2026/1/1", false},
                                                 {"01/01/2026", false}, {"2026/02/30", false}, {"", false}}) {
    HolidayMaster table;
    const std::vector<std::string_view> cells{c.cell, "x"};
    if (c.ok) {
      EXPECT_NO_THROW(table.Add(cells)) << c.cell;
    } else {
      EXPECT_THROW(table.Add(cells), MasterDataError) << c.cell;
    }
  }
  HolidayMaster twice;
  const std::vector<std::string_view> a{"2026/05/03", "憲法記念日"}, b{"2026/05/03", "二重"};
  twice.Add(a);
  // Adding the same day again succeeds. The duplicate surfaces when the lookup gathers that month,
  // so one bad pair goes unnoticed until its month is asked for.
  twice.Add(b);
  EXPECT_THROW(twice.GetHolidayData(DateTime(2026, 5, 1)), MasterDataError);
}

TEST_F(FeatureTables, FortunesByPosition) {
  auto& fortunes = test::AddTable<DivinationMasterComponents>(engine, content, "Master/DivinationMaster",
                                                              "luk_food,luk_item\nおにぎり,ハンカチ\nみかん,手帳\n");
  bool called = false;
  // Returns empty at once, but the request stays queued and is answered after the load.
  EXPECT_EQ(fortunes.GetLukFood(0, [&] { called = true; }), "");
  EXPECT_EQ(fortunes.GetLukItem(0), "");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return fortunes.Get() != nullptr; }, 10));
  EXPECT_TRUE(called) << "the completion variant calls back after the load";
  // The call itself returned an empty text; the queued lookup filled this field later.
  EXPECT_EQ(fortunes.lukFood, "おにぎり") << "the later lookup stores the food";
  LogCapture log;
  EXPECT_EQ(fortunes.GetLukFood(1), "みかん");
  EXPECT_EQ(fortunes.lukFood, "みかん");
  // Two data records, with the header left out, unlike the count in the scenario log.
  EXPECT_TRUE(log.Contains("テーブルカウント：2"));
  EXPECT_EQ(fortunes.GetLukItem(0), "ハンカチ") << "index 0 is the first data record";
  // Positions run from 0 to 1 here, so 2 is just past the end and -1 lies before the start.
  EXPECT_THROW(fortunes.GetLukFood(2), MasterDataError);
  EXPECT_THROW(fortunes.GetLukItem(-1), MasterDataError);
}

TEST_F(FeatureTables, VoicesMissionsAndBanners) {
  // LoadedTable returns when the load has ended, so lookups need no stepping of their own.
  auto& voices = test::LoadedTable<VoiceMasterComponent>(engine, content, "Master/VoiceMaster",
                                                         "id,filename\n1,vo_01_0001\n");
  EXPECT_EQ(voices.GetFileName(1), "vo_01_0001");
  EXPECT_TRUE(voices.Get()->GetIsID(1));
  EXPECT_THROW(voices.GetFileName(2), MasterDataError);

  // The quotes keep the comma inside the body, which would otherwise be split into a fourth cell;
  // the space after it is kept too.
  auto& daily = test::LoadedTable<TableMasterDailyMissionComponent>(engine, content, "Master/DailyMission",
                                                                    "id,title,body\n1,お風呂,\"10分, 湯船に\"\n");
  ASSERT_EQ(daily.Get()->list.size(), 1u);
  EXPECT_EQ(daily.Get()->list[0].body, "10分, 湯船に");
  auto& standard = test::LoadedTable<TableMasterStandardMissionComponent>(engine, content, "Master/StandardMission",
                                                                          "id,title,body\n7,継続,七日\n");
  EXPECT_EQ(standard.Get()->list[0].id, 7);

  auto& banners = test::LoadedTable<BannerTableComponent>(
      engine, content, "Master/BannerTable",
      "image_id,active_start,active_end,scene,display,title,url\n"
      "Banner/01,2026-01-01 00:00:00,2030-12-31 23:59:59,Home,WebView,notice,news/1.html\n");
  ASSERT_EQ(banners.Get()->list.size(), 1u);
  // A reference into the loaded table, valid only as long as that table is.
  const BannerTableData& b = banners.Get()->list[0];
  // The period stays text exactly as written in the cell; the row does no date parsing.
  EXPECT_EQ(b.active_end, "2030-12-31 23:59:59");
  EXPECT_EQ(b.display, "WebView");
  EXPECT_EQ(b.url, "news/1.html");
}

TEST_F(FeatureTables, WeatherAreasComeFromJson) {
  // Covers a key the row does not know, a missing key and a repeated id in one document.
  auto& weather = test::LoadedTable<TableMasterWeatherComponent>(
      engine, content, "Master/MasterWeather",
      R"({"data": [{"id": 1, "city_name": "札幌", "city_kenn": "北海道", "extra": true},
                   {"id": 2, "city_name": "那覇"}, {"id": 1, "city_name": "二番目", "city_kenn": "x"}]})");
  ASSERT_NE(weather.Get(), nullptr) << weather.lastError();
  const TableMasterWeather& t = *weather.Get();
  // The name is the region, a space and the city. Id 1 occurs twice and the first entry answers,
  // so the result is not built from the later one.
  EXPECT_EQ(t.GatAreaName(1), "北海道 札幌");
  // The space is written even when the region is empty, so the name starts with it.
  EXPECT_EQ(t.GatAreaName(2), " 那覇") << "a missing key leaves the default";
  EXPECT_EQ(t.data[1].CityKen(), "");
  LogCapture log;
  // An unknown area gives an empty name and a log line, where the voice lookup above throws.
  EXPECT_EQ(t.GatAreaName(9), "");
  EXPECT_TRUE(log.Contains("area id:9 is not exist")) << log.Text();

  auto& empty = test::LoadedTable<TableMasterWeatherComponent>(engine, content, "Master/Empty", R"({"data": []})");
  ASSERT_NE(empty.Get(), nullptr);
  // An empty array is a successful load with no areas.
  EXPECT_TRUE(empty.Get()->data.empty());

  // Must exist before LoadedTable is called, since the failure is logged inside that call.
  LogCapture failures;
  auto& broken = test::LoadedTable<TableMasterWeatherComponent>(engine, content, "Master/Broken", R"({"data": [)");
  EXPECT_EQ(broken.Get(), nullptr);
  EXPECT_TRUE(failures.Contains("Master/Broken"));
}

}  // namespace
}  // namespace nk
