/*
 * Checks the rule that strips a typed or pasted name down to the characters a profile may hold,
 * first as plain text and then live in an input field. The table runs each text through the filter
 * twice, the surrogate test covers the unit level below it, and the last test hooks the filter to
 * a field's change event. Lengths are counted in UTF-16 units, and a limit of 0 means no cut.
 */
#include "title_home/firstrun/ProfileNameFilter.h"

#include <gtest/gtest.h>

#include "platform/canvas/InputField.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf16.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

TEST(ProfileNameFilter, KeepsWhatThePatternAllowsUnitByUnitAndCutsToTheLimit) {
  struct Case {
    const char* name;
    std::string text;
    int limit;
    std::string kept;
  };
  const Case cases[] = {
      {"hiragana, katakana, ideographs", "ひよりミオ蒼汰", 0, "ひよりミオ蒼汰"},
      {"an emoji goes whole", "あ😀い", 0, "あい"},
      {"an ideograph outside the basic block goes whole", "𠮷野", 0, "野"},
      {"half-width kana", "ﾐｵｱｲ", 0, ""},
      {"ASCII and full-width letters and digits", "Ab9Ｚｚ０", 0, "Ab9Ｚｚ０"},
      {"the marks the pattern names, and the long-vowel mark", "!?、。！？々〆ー", 0, "!?、。！？々〆ー"},
      {"spaces, other marks and symbols", "山 田・〜☆ゆ\tず", 0, "山田ゆず"},
      {"the ends of the kana ranges", "ぁんゔァヶヷ", 0, "ぁんァヶ"},
      {"the ends of the ideograph range", "一龠龡", 0, "一龠"},
      {"a nine-character paste keeps its first eight", "あいうえおかきくけ", 8, "あいうえおかきく"},
      {"refused characters are dropped before the cut", "あいう😀えおかきｱくけこ", 8, "あいうえおかきく"},
      {"a heroine name keeps four", "さくらんぼ", 4, "さくらん"},
      {"malformed bytes become a refused character", std::string("ゆ\xff") + "ず", 0, "ゆず"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kept = ProfileNameFilter::Filter(c.text, c.limit);
    EXPECT_EQ(kept, c.kept);
    // The filter must be stable on its own output, because a bound field filters again after its
    // own correction.
    EXPECT_EQ(ProfileNameFilter::Filter(kept, c.limit), kept) << "filtering again changes nothing";
  }
}

TEST(ProfileNameFilter, NoSurrogateHalfIsEverAllowed) {
  // An emoji is two surrogate units, so refusing both halves is what makes it go whole and leaves
  // no broken half behind.
  for (char32_t unit = 0xD800; unit <= 0xDFFF; ++unit) ASSERT_FALSE(ProfileNameFilter::Allows(static_cast<char16_t>(unit)));
  EXPECT_TRUE(ProfileNameFilter::HoldsSurrogate("a😀"));
  EXPECT_FALSE(ProfileNameFilter::HoldsSurrogate("あ"));
}

// A name field as the dialogs bind it: the filter on every change of the text.
TEST(ProfileNameFilter, AFieldBoundToItNeverHoldsARefusedCharacter) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  InputField& field = test::MakeRect(canvas.gameObject(), "Name", {}, {600, 120}).gameObject().AddComponent<InputField>();
  int changes = 0;
  // ApplyTo may change the text it was called for, which raises this event again; the chain ends
  // once the filtered text equals the field's text.
  field.onValueChanged.AddListener([&](const std::string&) {
    ++changes;
    ProfileNameFilter::ApplyTo(field, ProfileNameFilter::kPlayerNameLength);
  });
  engine.Step(1.0 / 60);

  field.Type("ひ😀より");
  EXPECT_EQ(field.text(), "ひより");
  const int before = changes;
  field.Type("😀");
  EXPECT_EQ(field.text(), "ひより") << "the emoji came and went whole";
  // One change is the emoji going in, the other the filter taking it out; more would mean the
  // listener keeps calling itself.
  EXPECT_LE(changes - before, 2);
  field.Type("ｱｲあいうえおか");
  // The three characters held plus six allowed ones make nine, so the last is cut to keep eight;
  // the two half-width kana take up no room.
  EXPECT_EQ(field.text(), "ひよりあいうえお");
  EXPECT_EQ(Utf16Length(field.text()), 8u);
  field.SetText("ｍｉｏ🛁みお");
  EXPECT_EQ(field.text(), "ｍｉｏみお") << "set text goes through the filter too";
}

}  // namespace
}  // namespace nk
