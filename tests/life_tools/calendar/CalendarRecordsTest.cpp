// The day dialog's texts and the bath calendar's merge of baths and steps.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "life_tools/calendar/BathCalendarControl.h"
#include "life_tools/calendar/CalendarDialog.h"
#include "life_tools/calendar/CalendarItemListControl.h"

namespace nk {
namespace {

using Json = nlohmann::json;

// Each case goes through ToParamDict first, and the text functions read only the resulting
// parameters, so the test covers the packing as well as the formatting.
TEST(CalendarDialog, TheTextsOfADay) {
  struct Case {
    CalendarDialog::Args args;
    const char* title;
    const char* time;
    const char* steps;
    const char* km;
    const char* picture;
  };
  // Worked values: 3725 s is 1 h 2 min 5 s. 1666 steps of 60 cm are 999.6 m and show 0 km, while
  // 1667 are 1000.2 m and show 1 km. 90061 s is a day and 01:01:01, and the whole day drops out of
  // the text. The largest int of steps comes to about 1.3e11 cm, which no longer fits in 32 bits.
  // The picture's number is one below the relaxation, and a day without a relaxation gets the
  // circle.
  const Case cases[] = {
      {{"3/5", 3, 1, 3725, 20000}, "3/5の記録", "01:02:05", "20000歩", "12km", "UIIconFeeling2[UIIconFeeling2]"},
      {{"3/5", {}, {}, {}, 1666}, "3/5の記録", "00:00:00", "1666歩", "0km", "UICircle58[UICircle58]"},
      {{"12/31", 1, 4, 0, 1667}, "12/31の記録", "00:00:00", "1667歩", "1km", "UIIconFeeling0[UIIconFeeling0]"},
      {{"3/5", {}, {}, {}, {}}, "3/5の記録", "00:00:00", "0歩", "0km", "UICircle58[UICircle58]"},
      {{{}, 5, 2, 90061, 2147483647}, "記録", "01:01:01", "2147483647歩", "1288490km", "UIIconFeeling4[UIIconFeeling4]"},
  };
  for (const Case& c : cases) {
    const Params params = CalendarDialog::ToParamDict(c.args);
    EXPECT_EQ(CalendarDialog::TitleText(params), c.title);
    EXPECT_EQ(CalendarDialog::TimeText(params), c.time) << c.title;
    EXPECT_EQ(CalendarDialog::StepsText(params), c.steps) << c.title;
    EXPECT_EQ(CalendarDialog::KilometresText(params), c.km) << c.title << " (60 cm a step, in 64 bits)";
    EXPECT_EQ(CalendarDialog::PictureOf(params), c.picture) << c.title;
  }
  EXPECT_EQ(CalendarDialog::StyleKey(CalendarDialog::ToParamDict({"3/5", 2, 1, 60, 0})), "bath_calender_style_slowly");
  EXPECT_EQ(CalendarDialog::StyleKey(CalendarDialog::ToParamDict({"3/5", 2, 4, 60, 0})), "bath_calender_style_private");
  // An absent style and an unknown one must stay distinct: the first is an empty key, the second
  // no key at all.
  EXPECT_EQ(CalendarDialog::StyleKey(CalendarDialog::ToParamDict({"3/5", {}, {}, {}, 0})), "") << "no style: empty";
  EXPECT_EQ(CalendarDialog::StyleKey(CalendarDialog::ToParamDict({"3/5", 2, 5, 60, 0})), std::nullopt)
      << "a style outside 1 to 4 leaves the text as it was";
  // Numbers as their text.
  const Params texts = MakeParams({{"BathDate", std::string("7/7")}, {"BathTime", std::string("61")},
                                   {"Steps", std::string("3000")}});
  EXPECT_EQ(CalendarDialog::TimeText(texts), "00:01:01");
  // 3000 steps are 1.8 km, so the kilometres are cut, not rounded.
  EXPECT_EQ(CalendarDialog::KilometresText(texts), "1km");
  EXPECT_EQ(CalendarItemListControl::RelaxPicture(3), "UIIconFeeling2[UIIconFeeling2]");
}

// The reply has two baths on the 5th, one early on the 6th with its numbers as strings, and steps
// for the 5th and, twice, for the 7th. One reply thus covers joining, duplicates and numbers given
// as text.
TEST(BathCalendarControl, BathsAndStepsMergeByDate) {
  const Json reply = {
      {"bathRecordData",
       Json::array({{{"saved_at", "2024-03-05 21:00:00"}, {"relaxation", 2}, {"bath_style", 1}, {"bath_time", 900}},
                    {{"saved_at", "2024-03-05 23:30:00"}, {"relaxation", 5}, {"bath_style", 3}, {"bath_time", 300}},
                    {{"saved_at", "2024-03-06 01:30:00"}, {"relaxation", "1"}, {"bath_style", "2"}, {"bath_time", "600"}}})},
      {"stepData", Json::array({{{"date", "2024-03-05 00:00:00"}, {"steps", 4000}},
                                {{"date", "2024-03-07 00:00:00"}, {"steps", 100}},
                                {{"date", "2024-03-07 00:00:00"}, {"steps", 2500}}})}};
  const auto records = BathCalendarControl::ReadRecords(reply);
  ASSERT_TRUE(records);
  // Baths come first, in the reply's order, and the day that has only steps follows them. The
  // assertion also guards the indexes 0 to 3 used below.
  ASSERT_EQ(records->size(), 4u) << "three baths and one steps-only day";
  EXPECT_EQ((*records)[0]->relaxation, 2) << "the first bath of the 5th is its record";
  EXPECT_EQ((*records)[0]->steps, 4000) << "the 5th's steps join its first bath";
  // The second bath of the 5th carries no steps, so a sum over the records counts the day's 4000
  // once.
  EXPECT_EQ((*records)[1]->steps, 0);
  EXPECT_EQ((*records)[2]->saved_at.Day(), 6) << "a bath at 01:30 belongs to its own date";
  EXPECT_EQ((*records)[2]->bath_time, 600);
  // A record made from steps alone has no relaxation, which is how it is told from a bath. Its two
  // rows are not added up: the result is 2500, not 2600.
  EXPECT_FALSE((*records)[3]->IsRelaxation());
  EXPECT_EQ((*records)[3]->steps, 2500) << "the last steps row of a date wins";

  // In turn: no step list, no bath list, a bath date that is not a date, and steps that are not a
  // number. One bad row rejects the whole reply, so a caller never gets a partly read month.
  for (const Json& bad : {Json{{"bathRecordData", Json::array()}}, Json{{"stepData", Json::array()}},
                          Json{{"bathRecordData", Json::array({{{"saved_at", "yesterday"}}})}, {"stepData", Json::array()}},
                          Json{{"bathRecordData", Json::array()}, {"stepData", Json::array({{{"date", "2024-03-07"}, {"steps", "many"}}})}}})
    EXPECT_FALSE(BathCalendarControl::ReadRecords(bad)) << bad.dump();
  // The month is the first argument but the last part of the text, and it gets no leading zero.
  EXPECT_EQ(BathCalendarControl::MonthText(3, 2024), "2024-3");
  EXPECT_EQ(BathCalendarControl::MonthText(12, 2024), "2024-12");
}

}  // namespace
}  // namespace nk
