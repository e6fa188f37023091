/*
 * Builds the three screens of the bath plan and its bedtime dialog out of cards, wheels, chips and
 * buttons, and hands the parts to the managers that run them. Data passes through the references
 * set here: the input manager reads its wheels and lists, and the result and timer managers own
 * the texts that are created empty. Taps go the other way, each calling one manager method through
 * a captured pointer. A chip row keeps no choice of its own; the Dropdown behind it holds the
 * position. AddBathPlanScreens runs the builders, with one set of links shared by the three menus.
 */
#include "bath/BathPlanScreens.h"

#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "bath/BathLook.h"
#include "bath/BathPrivateCheckDialog.h"
#include "bath/BathPrivateInputInfoManager.h"
#include "bath/BathPrivateResultManager.h"
#include "bath/BathPrivateTimerManager.h"
#include "platform/canvas/Dropdown.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/menu/MenuManager.h"

namespace nk {

using namespace kit;
using namespace bathkit;

namespace {

constexpr Picture kPlanPicture{"Sprite/Bath/icon_plan", {}};
// Stands in three places: beside the bath time, on the style card and on the button that starts
// the bath, so another path here changes all of them.
constexpr Picture kSlowPicture{"Sprite/Bath/icon_slow", {}};
constexpr Picture kMoonPicture{"Sprite/Bath/icon_moon", {}};
constexpr Picture kThermoPicture{"Sprite/Bath/icon_thermo", {}};
constexpr Picture kEndPicture{"Sprite/Bath/icon_end", {}};
constexpr Picture kNightPicture{"Sprite/Bath/plan_night", {}};
constexpr Picture kClockPicture{"Sprite/Bath/plan_clock", {}};
// The style chips' marks, in the list's order.
constexpr std::array<Picture, 4> kStylePictures = {{{"Sprite/Bath/icon_fullbath", {}},
                                                    {"Sprite/Bath/icon_halfbath", {}},
                                                    {"Sprite/Bath/icon_mist", {}},
                                                    {"Sprite/Bath/icon_shower", {}}}};
constexpr Vec2 kWideButton{640, 130};
// Shared by the hour and minute wheels, so that their rows have the same pitch and size on either
// side of the colon.
constexpr WheelLook kTimeWheel{.pitch = 90, .fontSize = type::kLarge};

// A choice of the list shown as a row of chips: the chosen one in the accent colour, the
// list's caption beside the card's title; a tap on a chip chooses it.
void AddChips(RectTransform& card, const std::string& prefix, Dropdown& list, std::span<const std::string_view> labels,
              const Picture* pictures, Vec2 size, float y) {
  // The chips' backgrounds in label order; paint below takes its own copy, because it is still
  // called after this function has returned.
  std::vector<Image*> backs;
  const float pitch = size.x + 20;
  // Centres the row on x = 0. Four chips of width 220 have a pitch of 240 and start at -360,
  // giving -360, -120, 120 and 360; five of width 170 run from -380 to 380 in steps of 190. The
  // count is unsigned, so labels must hold at least one entry.
  const float left = -pitch * static_cast<float>(labels.size() - 1) / 2;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string name = prefix + std::to_string(i);
    const Vec2 at{left + pitch * static_cast<float>(i), y};
    // With pictures the button gets no caption of its own, as the label then goes under the mark
    // as a separate text.
    Button& chip = AddButton(card, name, pictures ? "" : std::string(labels[i]), at, size);
    if (pictures) {
      RectTransform& rect = RectTransform::Require(chip.gameObject());
      // The mark must not be a touch target, or it would lie over the middle of the chip and catch
      // the tap meant for it. pictures has no length of its own and needs one entry per label.
      AddPicture(rect, name + "Icon", pictures[i], {0, 22}, {72, 72}).raycastTarget = false;
      AddText(rect, name + "Label", std::string(labels[i]), {0, -42}, type::kSmall, size.x - 10, TextAnchor::MiddleCenter,
              kInk);
    }
    backs.push_back(chip.gameObject().GetComponent<Image>());
    Dropdown* l = &list;
    const int value = static_cast<int>(i);
    // The tap only moves the list. The colours follow from the list's change event, so a value set
    // by code, such as the saved one when the screen opens, takes the same path as a tap.
    OnTap(chip, l, [l, value] { l->SetValue(value); });
  }
  // A position outside the row matches no chip and leaves them all white.
  auto paint = [backs](int chosen) {
    for (std::size_t i = 0; i < backs.size(); ++i)
      backs[i]->SetColor(static_cast<int>(i) == chosen ? kAccentColour : kWhite);
  };
  std::vector<std::string> options(labels.begin(), labels.end());
  list.AddOptions(options);
  // Colours the starting choice by hand, since the listener is added only afterwards.
  paint(list.value());
  list.onValueChanged.AddListener(WhileAlive(&list, paint));
}

// Adds the list that holds a card's choice. Its object is a bare 1 by 1 point without a picture,
// because the chips are what the user sees and taps; only its caption shows, near the card's top
// right. The caption's y follows the card's height: 88 for a height of 300, 53 for 230.
Dropdown& AddList(RectTransform& card, const std::string& name, float height) {
  RectTransform& rect = RectTransform::CreateChild(card.gameObject(), name);
  rect.sizeDelta = {1, 1};
  auto& list = rect.gameObject().AddComponent<Dropdown>();
  list.captionText =
      &AddText(card, name + "Caption", "", {300, height / 2 - 62}, type::kLabel, 300, TextAnchor::MiddleRight, kCaptionInk);
  return list;
}

// A time on an hour wheel (00 to 30) and a minute wheel of five-minute steps, under its
// mark and caption, centred at x in the card.
std::pair<LimTimeScrollController*, InfTimeScrollController*> AddTime(RectTransform& card, const std::string& prefix,
                                                                      const Picture& mark, const char* caption,
                                                                      float x) {
  // Everything is placed relative to x: at -250 the hour wheel stands at -372, the colon at -250
  // and the minute wheel at -128.
  AddPicture(card, prefix + "Mark", mark, {x - 120, 130}, {64, 64}).raycastTarget = false;
  AddText(card, prefix + "Caption", caption, {x + 30, 130}, type::kLabel, 260, TextAnchor::MiddleLeft, kInk);
  auto& hour = AddLimitedWheel(card, prefix + "Hour", {x - 122, -60}, kTimeWheel,
                               BathPrivateInputInfoManager::kHourRows);
  auto& minute = AddWheel(card, prefix + "Minute", {x + 122, -60}, "", kTimeWheel);
  // Has to agree with BathPrivateInputInfoManager::kMinuteStep, by which the input screen divides
  // saved minutes to find the row to turn to.
  minute.timeMinutes = TimeMinutes::twelve_multi_five;
  AddText(card, prefix + "Colon", ":", {x, -60}, type::kDisplay, 30, TextAnchor::MiddleCenter, kInk);
  return {&hour, &minute};
}

void AddInput(const HomeScreenParts& home, const Links& links) {
  auto& input = MakeMenu<BathPrivateInputInfoManager>(home, links);
  RectTransform& panel = AddScreenPanel(input);
  BathPrivateInputInfoManager* in = &input;

  RectTransform& times = AddCard(panel, "BathPlanTimesCard", kPlanPicture, "お風呂と寝る時間", 600, 520);
  // In these fields "Min" is the hour wheel and "Sec" the minute wheel, matching the order of the
  // pair that AddTime returns.
  std::tie(input.bathingTimeMin, input.bathingTimeSec) = AddTime(times, "BathPlanBath", kSlowPicture, "お風呂", -250);
  std::tie(input.bedTimeMin, input.bedTimeSec) = AddTime(times, "BathPlanBed", kMoonPicture, "寝る時間", 250);
  AddText(times, "BathPlanTimesNote", "夜中すぎは 24時〜30時 で選んでね", {0, -238}, type::kFine, 900,
          TextAnchor::MiddleCenter, kTextColour);

  // Given to both the card and its list, so that the caption stays level with the card's title
  // when the height changes.
  constexpr float kStyleHeight = 300;
  RectTransform& style = AddCard(panel, "BathPlanStyleCard", kSlowPicture, "入浴スタイル", 60, kStyleHeight);
  Dropdown& styles = AddList(style, "BathPlanStyleList", kStyleHeight);
  // A chip's index is the list's position, which is also the number saved for the user. Reordering
  // kStyles would therefore change what saved choices mean, and kStylePictures must keep the same
  // order.
  AddChips(style, "BathPlanStyle", styles, BathPrivateInputInfoManager::kStyles, kStylePictures.data(), {220, 150},
           -40);
  input.styleDB = &styles;

  constexpr float kTemperatureHeight = 230;
  RectTransform& temperature =
      AddCard(panel, "BathPlanTemperatureCard", kThermoPicture, "お湯の温度", -260, kTemperatureHeight);
  Dropdown& temperatures = AddList(temperature, "BathPlanTemperatureList", kTemperatureHeight);
  // Without pictures the chips carry their captions as plain button text.
  AddChips(temperature, "BathPlanTemperature", temperatures, BathPrivateInputInfoManager::kTemperatures, nullptr,
           {170, 100}, -40);
  input.temperatureDB = &temperatures;

  Button& decide = AddMenuButton(panel, "BathPlanDecideButton", "おすすめを見る", kPlanPicture, {0, -590}, kWideButton);
  decide.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(decide, in, [in] { in->LoadBathPrivateResult(); });
}

void AddResult(const HomeScreenParts& home, const Links& links) {
  auto& result = MakeMenu<BathPrivateResultManager>(home, links);
  // Lent to the manager, which passes it on when it posts to the server.
  result.headerState = &home.header;
  RectTransform& panel = AddScreenPanel(result);
  BathPrivateResultManager* r = &result;
  AddPicture(panel, "BathPlanNight", kNightPicture, {0, 450}, {540, 300}).raycastTarget = false;
  RectTransform& card = AddFramedPanel(panel, "BathPlanResultCard", {0, -20}, {1000, 600});
  // This text and the three below start empty; the manager fills them from the user record each
  // time it prepares the screen.
  result.bathTimeZone =
      &AddText(card, "BathPlanLine1", "", {0, 190}, type::kLabel, 900, TextAnchor::MiddleCenter, kInk);
  RectTransform& rule = RectTransform::CreateChild(card.gameObject(), "BathPlanResultRule");
  rule.anchoredPosition = {0, 80};
  rule.sizeDelta = {880, 4};
  Image& line = rule.gameObject().AddComponent<Image>();
  line.SetColor(kSoftInk);
  // A thin line for decoration only, so it takes no touches.
  line.raycastTarget = false;
  result.advisu = &AddText(card, "BathPlanLine2", "", {0, 20}, type::kNote, 900, TextAnchor::MiddleLeft, kTextColour);
  result.temperatureAdvice =
      &AddText(card, "BathPlanLine3", "", {0, -100}, type::kNote, 900, TextAnchor::MiddleLeft, kTextColour);
  result.timeAdvice =
      &AddText(card, "BathPlanLine4", "", {0, -215}, type::kNote, 900, TextAnchor::MiddleLeft, kTextColour);
  for (Text* text : {result.bathTimeZone.get(), result.advisu.get(), result.temperatureAdvice.get(),
                     result.timeAdvice.get()})
    text->SetPhrases(true);
  // Line 1 takes three lines, the others up to two.
  result.bathTimeZone->rectTransform().sizeDelta.y = 180;
  // The centres at 20, -100 and -215 are 120 and 115 apart, so boxes 110 high do not overlap. A
  // taller box needs the positions moved too.
  for (Text* text : {result.advisu.get(), result.temperatureAdvice.get(), result.timeAdvice.get()})
    text->rectTransform().sizeDelta.y = 110;
  Button& bathe = AddMenuButton(panel, "BathPlanBathingButton", "このプランで入る", kSlowPicture, {0, -420}, kWideButton);
  bathe.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(bathe, r, [r] { r->LoadBathing(); });
  OnTap(AddMenuButton(panel, "BathPlanNotBathingButton", "今日はやめておく", kEndPicture, {0, -570}, kWideButton), r,
        [r] { r->LoadNobathing(); });
}

void AddTimer(const HomeScreenParts& home, const Links& links) {
  auto& timer = MakeMenu<BathPrivateTimerManager>(home, links);
  RectTransform& panel = AddScreenPanel(timer);
  BathPrivateTimerManager* t = &timer;
  AddPicture(panel, "BathPlanClock", kClockPicture, {0, 400}, {420, 350}).raycastTarget = false;
  RectTransform& frame = AddFramedPanel(panel, "BathPlanTimeFrame", {0, 20}, {880, 300});
  AddText(frame, "BathPlanTimeCaption", "おすすめの入浴時間", {0, 90}, type::kLabel, 800, TextAnchor::MiddleCenter, kSoftInk);
  // The manager owns the font size of this text, so it is changed there and not here.
  timer.timeText = &AddText(frame, "BathPlanTimeText", "", {0, -30},
                            BathPrivateTimerManager::kTimeFontSize, 820, TextAnchor::MiddleCenter, kInk);
  timer.timeText->SetPhrases(true);
  Button& set = AddButton(panel, "BathPlanTimerSetButton", "タイマースタート", {0, -260}, kWideButton);
  set.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(set, t, [t] { t->LoadTimeSet(); });
  OnTap(AddButton(panel, "BathPlanNoTimerButton", "タイマーなしで入る", {0, -410}, kWideButton), t,
        [t] { t->LoadNoTimeSet(); });
}

void AddCheckDialog(UIDialogManager& dialogs) {
  // Registered under the constant that the input screen opens it by; the two have to stay the
  // same.
  auto& check = AddDialog<BathPrivateCheckDialog>(dialogs, std::string(BathPrivateCheckDialog::kDialogName),
                                                  {kDialogWidth, 560});
  AddDialogText(check, "BathPrivateCheckMessage", "寝る時間は、お風呂の時間より\nあとにしてね。", {0, 60},
                {kDialogTextWidth, 220});
  BathPrivateCheckDialog* c = &check;
  AddDialogButton(check, "BathPrivateCheckOK", "OK", {0, -160}, [c] { c->OnClickOk(); });
}

}  // namespace

void AddBathPlanScreens(const HomeScreenParts& home) {
  const Links links = LinksOf(home);
  AddInput(home, links);
  AddResult(home, links);
  AddTimer(home, links);
  AddCheckDialog(home.dialogs);
}

}  // namespace nk
