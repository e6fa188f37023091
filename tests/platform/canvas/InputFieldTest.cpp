/*
 * Drives input fields through typing, backspace, taps and submit, and checks the text, label,
 * caret and listener calls that result. Typed text passes the validator one UTF-16 unit at a time:
 * the unit it returns is inserted, and zero rejects the keystroke. Calling Type on a field works
 * without the focus, whereas taps and text sent through the input system need an engine step
 * before their effect is checked. The focus decides whether the caret shows and whether a submit
 * is heard.
 */
#include "platform/canvas/InputField.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/ExecuteEvents.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// Two fields side by side on one canvas, each with its own label, and a log of the month's
// changes. The listener captures this, so a Form has to stay at the address where it was built.
struct Form {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  InputField& month = MakeField("Month", {-200, 0});
  InputField& day = MakeField("Day", {200, 0});
  std::vector<std::string> monthChanges;

  InputField& MakeField(const char* name, Vec2 at) {
    Image& image = test::MakeImage(canvas.gameObject(), name, at, {300, 100});
    InputField& field = image.gameObject().AddComponent<InputField>();
    field.textComponent = &test::MakeRect(image.gameObject(), "Text", {}, {300, 100}).gameObject().AddComponent<Text>();
    return field;
  }
  Form() {
    month.onValueChanged.AddListener([this](const std::string& t) { monthChanges.push_back(t); });
  }
};

int Number(const std::string& text) {
  // Empty, overlong or non-digit text counts as 0. At most six digits reach std::stoi, which keeps
  // the result well within an int.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(text);
}

TEST(InputField, ValidatorAcceptsReplacesAndRejects) {
  Form f;
  std::vector<int> positions;
  f.month.onValidateInput = [&](const std::string&, int position, char16_t c) -> char16_t {
    // Logged before the verdict: x is refused at position 1, so o is offered position 1 again,
    // which gives 0, 1, 1, 2.
    positions.push_back(position);
    if (c >= u'0' && c <= u'9') return c;
    if (c == u'o') return u'0';  // a letter o is taken for a zero
    return 0;
  };
  f.month.Type("1xo2");
  EXPECT_EQ(f.month.text(), "102");
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(f.monthChanges, (std::vector<std::string>{"1", "10", "102"}));
  EXPECT_EQ(f.month.textComponent->text(), "102");
}

TEST(InputField, ValidatorMaySetTheTextItself) {
  // The month rule of a date entry: a number above 12 becomes "12", and the keystroke is
  // rejected; the day field is clamped to the month's length at each keystroke.
  Form f;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto dayMax = [](int m) { return m >= 1 && m <= 12 ? kDays[m - 1] : 0; };
  f.month.onValidateInput = [&](const std::string& text, int, char16_t c) -> char16_t {
    // The validator receives the text as it was before the keystroke, so it appends the character
    // itself: "1" and '3' make 13.
    const int a = Number(text + static_cast<char>(c));
    const int limit = dayMax(std::min(a, 12));
    if (Number(f.day.text()) > limit) f.day.SetText(std::to_string(limit));
    if (a >= 13) {
      // SetText raises the change event itself and the returned 0 inserts nothing, so the log
      // gains "12" just once.
      f.month.SetText("12");
      return 0;
    }
    return a >= 1 ? c : 0;
  };
  f.day.SetText("31");
  f.month.Type("1");
  EXPECT_EQ(f.month.text(), "1");
  f.month.Type("3");
  EXPECT_EQ(f.month.text(), "12");
  EXPECT_EQ(f.monthChanges, (std::vector<std::string>{"1", "12"}));

  f.month.SetText("");
  // Month 2 allows 29 days, so the 31 in the day field is cut to 29 by this keystroke.
  f.month.Type("2");
  EXPECT_EQ(f.day.text(), "29");
  f.month.SetText("");
  f.month.Type("0");  // rejected, and the day follows the month "0": no days
  EXPECT_EQ(f.month.text(), "");
  EXPECT_EQ(f.day.text(), "0");

  // A validator that empties the text and accepts: the unit lands on what it left.
  f.month.onValidateInput = [&](const std::string&, int, char16_t c) -> char16_t {
    f.month.SetText("");
    return c;
  };
  // The 99 is gone by the time the 7 is inserted, so the result is "7" and not "997".
  f.month.SetText("99");
  f.month.Type("7");
  EXPECT_EQ(f.month.text(), "7");
}

TEST(InputField, LimitAndPositionsCountUtf16CodeUnits) {
  Form f;
  std::vector<int> positions;
  f.month.onValidateInput = [&](const std::string&, int position, char16_t c) -> char16_t {
    positions.push_back(position);
    return c;
  };
  f.month.characterLimit = 3;
  f.month.Type("a\xF0\x9F\x98\x80zz");  // "a", an emoji (two units), "z", "z"
  EXPECT_EQ(f.month.text(), "a\xF0\x9F\x98\x80");
  // The emoji takes positions 1 and 2, which fills the limit of 3. Both z still reach the
  // validator, at position 3, and are dropped afterwards.
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 3}));
  // One backspace removes both units of the emoji; removing one would leave half a surrogate pair.
  f.month.Backspace();
  EXPECT_EQ(f.month.text(), "a");
  // The limit holds for text set by code as well as for typed text.
  f.month.SetText("abcdef");
  EXPECT_EQ(f.month.text(), "abc");
  f.month.SetInteractable(false);
  f.month.Type("x");
  f.month.Backspace();
  EXPECT_EQ(f.month.text(), "abc");
}

TEST(InputField, TypingGoesToTheFieldTappedLast) {
  Form f;
  InputSystem& input = InputSystem::Of(f.engine);
  std::string ended;
  f.month.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  // The tap takes effect during the next step, so the focus cannot be checked before it.
  input.Tap("Month");
  f.engine.Step(1.0 / 60);
  EXPECT_TRUE(f.month.isFocused());
  input.Type("11");
  f.engine.Step(1.0 / 60);
  EXPECT_EQ(f.month.text(), "11");

  // Tapping the other field moves the focus and ends the first edit.
  input.Tap("Day");
  f.engine.StepSeconds(2.0 / 60);
  EXPECT_FALSE(f.month.isFocused());
  EXPECT_EQ(ended, "11");
  // Sent to the input system and not to a field, so the focus alone decides that the 5 lands in
  // Day.
  input.Type("5");
  f.engine.Step(1.0 / 60);
  EXPECT_EQ(f.day.text(), "5");
  EXPECT_EQ(f.month.text(), "11");
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST(InputField, PrivateTextIsNeverDescribedAndSecretTextShowsDots) {
  Form f;
  f.month.privacy = InputPrivacy::Private;
  f.day.privacy = InputPrivacy::Secret;
  f.month.Type("hana@mail.jp");
  f.day.Type("pässwörd");
  EXPECT_EQ(f.month.textComponent->text(), "hana@mail.jp") << "a private text shows on its label";
  // Eight dots for eight characters, although ä and ö take two bytes each in UTF-8: the mask
  // counts neither bytes nor a fixed length.
  EXPECT_EQ(f.day.textComponent->text(), "●●●●●●●●") << "a secret one a dot a character";
  EXPECT_EQ(f.day.text(), "pässwörd");
  for (InputField* field : {&f.month, &f.day}) {
    // Private and Secret differ only on the label; both keep the text out of the field's
    // description.
    EXPECT_EQ(field->Describe().find(field->text()), std::string::npos) << field->Describe();
    EXPECT_NE(field->DescribeText().find("characters, private"), std::string::npos);
  }
  f.month.privacy = InputPrivacy::Shown;
  EXPECT_EQ(f.month.DescribeText(), "\"hana@mail.jp\"");
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

// A one-line field of 300 units with its caret beside the label, as the screen kit builds it.
struct OneLine : Form {
  // The bar is 4 units wide, and half of that is the 2 added to the field's edges at -150 and 150
  // in the caret checks.
  Image& bar = test::MakeImage(month.gameObject(), "Caret", {}, {4, 40});
  OneLine() {
    month.caret = &bar;
    month.textComponent->SetFontSize(40);
    month.textComponent->SetAlignment(TextAnchor::MiddleLeft);
    month.textComponent->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  }
  float CaretX() const { return bar.rectTransform().anchoredPosition.x; }
};

TEST(InputField, TheCaretBlinksAtTheEndOfTheTextWhileFocused) {
  OneLine f;
  f.engine.Step(1.0 / 60);
  EXPECT_FALSE(f.bar.enabled()) << "no caret before the focus";
  InputSystem::Of(f.engine).Tap("Month");
  f.engine.Step(1.0 / 60);
  ASSERT_TRUE(f.month.isFocused());
  EXPECT_TRUE(f.bar.enabled());
  // An empty left-aligned field: the caret at the label's left edge.
  EXPECT_NEAR(f.CaretX(), -150 + 2, 0.5f);
  const float empty = f.CaretX();
  f.month.Type("12");
  f.engine.Step(1.0 / 60);
  const float two = f.CaretX();
  EXPECT_GT(two, empty + 20) << "the caret follows the text";
  // The caret moves by the label's preferred width, so it must be measured with the same font and
  // size as the text.
  EXPECT_NEAR(two - empty, f.month.textComponent->PreferredSize().x, 0.5f);

  // Off for half a blink, on again for the next half.
  f.engine.StepSeconds(InputField::kCaretBlinkSeconds);
  EXPECT_FALSE(f.bar.enabled());
  f.engine.StepSeconds(InputField::kCaretBlinkSeconds);
  EXPECT_TRUE(f.bar.enabled());

  f.month.DeactivateInputField();
  f.engine.Step(1.0 / 60);
  EXPECT_FALSE(f.bar.enabled()) << "no caret once the focus is gone";
}

TEST(InputField, AOneLineFieldNeverWrapsAndShowsTheEndOfATooWideText) {
  OneLine f;
  InputSystem::Of(f.engine).Tap("Month");
  f.engine.Step(1.0 / 60);
  f.month.Type("お風呂に");
  f.engine.Step(1.0 / 60);
  Text& label = *f.month.textComponent;
  EXPECT_EQ(label.alignment(), TextAnchor::MiddleLeft) << "a text that fits keeps its place";
  // Eleven characters now: at roughly 40 units each they need some 440, more than the field's 300,
  // where the first four needed about 160.
  f.month.Type("ゆっくり入ろう");
  f.engine.Step(1.0 / 60);
  EXPECT_EQ(label.PreferredLayout().lineCount, 1);
  EXPECT_EQ(label.alignment(), TextAnchor::MiddleRight) << "wider than the field: its end shows";
  EXPECT_NEAR(f.CaretX(), 150 + 2, 0.5f) << "the caret stays inside the field, after the last character";
  while (!f.month.text().empty()) f.month.Backspace();
  f.engine.Step(1.0 / 60);
  EXPECT_EQ(label.alignment(), TextAnchor::MiddleLeft) << "the built alignment comes back";
}

TEST(InputField, ReturnSubmitsTheFocusedFieldAfterEndingTheEdit) {
  Form f;
  std::vector<std::string> heard;
  f.month.onEndEdit.AddListener([&](const std::string& t) { heard.push_back("end " + t); });
  f.month.onSubmit.AddListener([&](const std::string& t) { heard.push_back("submit " + t); });
  BaseEventData data;
  // Sent straight to the field's object, so it arrives without the focus; the field itself has to
  // turn it down.
  ExecuteEvents::Execute(&f.month.gameObject(), HandlerRole::Submit, data);
  EXPECT_TRUE(heard.empty()) << "a field without the focus submits nothing";
  InputSystem::Of(f.engine).Tap("Month");
  f.engine.Step(1.0 / 60);
  f.month.Type("7");
  ExecuteEvents::Execute(&f.month.gameObject(), HandlerRole::Submit, data);
  // Ending the edit comes first, so onEndEdit is heard before onSubmit, both with the same text,
  // and the focus is gone afterwards.
  EXPECT_EQ(heard, (std::vector<std::string>{"end 7", "submit 7"}));
  EXPECT_FALSE(f.month.isFocused());
}

}  // namespace
}  // namespace nk
