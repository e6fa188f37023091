/*
 * Tests a month field and a day field that are corrected as characters are typed. Text goes in
 * through InputField::Type or, in one test, through the input system. The validators then limit
 * the month to 12 and the day to what the month allows, and listeners receive both numbers after a
 * change. The static helpers for month lengths and number parsing are checked on their own.
 */
#include "ui/picker/InputDate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// The order of members matters: AddField hangs its image under root, so root comes before month
// and day. The listener captures this, so the fixture must stay where it was built.
struct DateFixture {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  GameObject& root = test::MakeRect(canvas.gameObject(), "Birthday", {}, {600, 200}).gameObject();
  InputField& month = AddField("Month", {-150, 0});
  InputField& day = AddField("Day", {150, 0});
  InputDate* date = nullptr;
  std::vector<std::pair<int, int>> heard;

  DateFixture() {
    // Wired before the object wakes, as a scene is.
    root.SetActive(false);
    date = &root.AddComponent<InputDate>();
    date->monthField = &month;
    date->dayField = &day;
    root.SetActive(true);
    date->onValueChanged.AddListener([this](int m, int d) { heard.emplace_back(m, d); });
  }
  InputField& AddField(const std::string& name, Vec2 at) {
    Image& image = test::MakeImage(root, name, at, {250, 120});
    return image.gameObject().AddComponent<InputField>();
  }
};

TEST(InputDate, DaysPerMonth) {
  // No year is involved, so February has 29 days, and a month outside 1 to 12 has 0.
  const std::pair<int, int> cases[] = {{1, 31}, {2, 29}, {3, 31}, {4, 30}, {6, 30}, {9, 30},
                                       {11, 30}, {12, 31}, {0, 0}, {13, 0}, {-1, 0}};
  for (auto [month, days] : cases) EXPECT_EQ(InputDate::DayMax(month), days) << month;
}

TEST(InputDate, FieldsReadAsNumbersOrZero) {
  // The whole text has to be one number: outer spaces and a single sign pass, while trailing
  // letters, a doubled sign or a number too large for int give 0.
  const std::pair<const char*, int> cases[] = {{"7", 7},  {" 12 ", 12}, {"+3", 3}, {"-2", -2}, {"", 0},
                                               {"1a", 0}, {"+-1", 0},   {"++1", 0}, {"99999999999", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(InputDate::ParseNumber(text), value) << text;
}

struct Keystrokes {
  const char* monthBefore;
  const char* dayBefore;
  const char* typeMonth;
  const char* typeDay;
  const char* monthAfter;
  const char* dayAfter;
};

TEST(InputDate, KeystrokesKeepTheDateWithinTheCalendar) {
  const Keystrokes cases[] = {
      {"", "", "1", "", "1", ""},
      {"1", "", "3", "", "12", ""},      // a 13th month becomes 12, the 3 is dropped
      {"1", "", "2", "", "12", ""},
      {"", "", "0", "", "", ""},         // no month 0
      {"", "5", "0", "", "", "0"},       // ... and the day first comes down to it
      {"", "31", "4", "", "4", "30"},    // April brings the day down to 30
      {"1", "30", "3", "", "12", "30"},  // as 13 the limit is December's
      {"", "", "x", "", "", ""},
      {"2", "", "", "30", "2", "29"},    // February always allows 29
      {"2", "", "", "29", "2", "29"},
      {"", "", "", "31", "", "31"},      // no month yet: as many as January
      {"", "", "", "32", "", "31"},
      {"4", "", "", "31", "4", "30"},
      {"", "", "", "0", "", ""},         // no day 0
      {"", "", "", "1x", "", "1"},
      {"13", "", "", "5", "13", "0"},    // a month past 12 has no days
  };
  for (const Keystrokes& c : cases) {
    SCOPED_TRACE(::testing::Message() << "month '" << c.monthBefore << "' + '" << c.typeMonth << "', day '"
                                      << c.dayBefore << "' + '" << c.typeDay << "'");
    DateFixture f;
    // SetText leaves the text as given, which is how a month of 13 can stand in the field at all.
    f.month.SetText(c.monthBefore);
    f.day.SetText(c.dayBefore);
    // The month is typed first, so the day is then checked against the new month.
    f.month.Type(c.typeMonth);
    f.day.Type(c.typeDay);
    EXPECT_EQ(f.month.text(), c.monthAfter);
    EXPECT_EQ(f.day.text(), c.dayAfter);
  }
}

TEST(InputDate, ListenersHearTheMonthAndDayOfEveryChange) {
  DateFixture f;
  f.month.Type("2");
  f.day.Type("3");
  f.day.Type("0");  // becomes 29
  // Correcting 30 to 29 adds no call of its own: three keystrokes, three calls.
  ASSERT_EQ(f.heard.size(), 3u);
  // A day field that is still empty is reported as 0.
  EXPECT_EQ(f.heard[0], std::make_pair(2, 0));
  EXPECT_EQ(f.heard[1], std::make_pair(2, 3));
  EXPECT_EQ(f.heard[2], std::make_pair(2, 29));
  EXPECT_EQ(f.date->Month(), 2);
  EXPECT_EQ(f.date->Day(), 29);
  f.date->Clear();
  EXPECT_EQ(f.month.text(), "");
  EXPECT_EQ(f.day.text(), "");
  // Only the last pair is checked, so the number of calls made by Clear stays open.
  EXPECT_EQ(f.heard.back(), std::make_pair(0, 0));
  EXPECT_EQ(f.date->Month(), 0);
}

TEST(InputDate, TypingThroughTheKeyboardGoesThroughTheValidators) {
  DateFixture f;
  InputSystem& input = InputSystem::Of(f.engine);
  input.Tap("Month");
  f.engine.Step(1.0 / 60);
  f.engine.Step(1.0 / 60);
  // The tap needs frames to take effect; without focus the typed text would not reach the field.
  ASSERT_TRUE(f.month.isFocused());
  // The characters are checked one at a time: 1 stands, then 19 is past December and becomes 12.
  input.Type("19");
  f.engine.Step(1.0 / 60);
  EXPECT_EQ(f.month.text(), "12");
}

}  // namespace
}  // namespace nk
