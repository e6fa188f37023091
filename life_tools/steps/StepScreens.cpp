/*
 * Assembles the steps screen from kit parts and links them: the menu gets both panels, and the
 * controller on the menu's object gets the texts it fills. The counter card and the unauthorized
 * panel share one position and size, so they are meant to be shown in turn. Nothing is counted
 * here; the texts hold placeholders until the controller writes to them.
 */
#include "life_tools/steps/StepScreens.h"

#include <string>

#include "life_tools/steps/StepsController.h"
#include "life_tools/steps/StepsMenu.h"
#include "ui/header/SetHeaderState.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kShoesPicture{"Sprite/Steps/shoes", {}};
constexpr Picture kRoutePicture{"Sprite/Steps/route", {}};
constexpr Picture kCalendarIconPicture{"Sprite/Steps/icon_calendar", {}};

// The counter's card in the lower half, under the companion standing at the home point.
constexpr Vec2 kCardAt{0, -420};
constexpr Vec2 kCardSize{980, 720};

}  // namespace

void AddStepsScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<StepsMenu>(home.menus, home.screen, std::string(StepsMenu::kMenuName));
  menu.headerState = &home.header;
  RectTransform& panel = AddScreenPanel(menu);

  RectTransform& card = AddFramedPanel(panel, "StepCounter", kCardAt, kCardSize);
  menu._stepCounterObj = &card.gameObject();
  // The picture is decoration and takes no part in hit testing.
  AddPicture(card, "Shoes", kShoesPicture, {-330, 200}, {170, 170}).raycastTarget = false;
  AddText(card, "StepCaption", "今日の歩数", {60, 250}, type::kLabel, 600, TextAnchor::MiddleLeft, kCaptionInk);
  // The same text as kNoStepsText, so the card looks alike before the first accounting and after
  // one without a reading.
  Text& count = AddText(card, "StepCount", "0歩", {60, 150}, type::kDisplay, 640, TextAnchor::MiddleLeft, kRedInk);
  AddPicture(card, "Route", kRoutePicture, {-330, -10}, {150, 110}).raycastTarget = false;
  AddText(card, "LengthCaption", "歩いた距離", {60, 20}, type::kNote, 600, TextAnchor::MiddleLeft, kCaptionInk);
  Text& length = AddText(card, "StepLength", "0ｋｍ", {60, -50}, type::kHeading, 640, TextAnchor::MiddleLeft, kInk);
  // Two balanced lines between the distance and the calendar's button.
  Text& notice = AddText(card, "StepNotice", "", {0, -160}, type::kSmall, 860, TextAnchor::MiddleCenter, kSoftInk);
  // A fixed height that leaves room for the notice's two lines.
  notice.rectTransform().sizeDelta.y = 80;
  notice.SetPhrases(true);
  menu.android_Notice = &notice.gameObject();
  Button& calendar = AddMenuButton(card, "StepsCalendar", "カレンダーで見る", kCalendarIconPicture, {0, -270}, {560, 130});
  // The listener captures the menu by reference, so WhileAlive ties the call to the menu's life.
  calendar.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnClickCalender(); }));

  RectTransform& unauthorized = AddFramedPanel(panel, "StepUnauthorized", kCardAt, kCardSize);
  AddText(unauthorized, "Message", "歩数を数えるには、端末の設定で歩数計の利用を許可してください。", {0, 0}, type::kBody, 820,
          TextAnchor::MiddleCenter, kInk);
  // Starts hidden because it would cover the counter card; StepsMenu::InitializeScreen sets both
  // panels' states again.
  unauthorized.gameObject().SetActive(false);
  menu._unstepCounterObj = &unauthorized.gameObject();

  // Placed on the menu's own object, which is therefore the object the controller registers with
  // StepManager.
  auto& controller = menu.gameObject().AddComponent<StepsController>();
  controller._stepCounter = &count;
  controller._stepLength = &length;
  controller._andText = &notice;
  // Without this link InitializeScreen skips GetCounter, so opening the screen would neither
  // register the controller nor ask for a reading.
  menu._stepsController = &controller;
}

}  // namespace nk
