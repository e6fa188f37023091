/*
 * Builds the fortune's menus in code and hands each manager the widgets it drives later. Texts
 * that depend on the server start empty and the top screen's buttons start disabled, until the
 * managers fill or enable them. LeadsTo joins the menus: the top leads to the drawing or the
 * result, a slip to the result, and the result's button back to the top.
 */
#include "life_tools/fortune/FortuneScreens.h"

#include <string>

#include "foundation/master/Localize.h"
#include "life_tools/fortune/DivinationMainMenuManager.h"
#include "life_tools/fortune/DivinationResultMenuManager.h"
#include "life_tools/fortune/DivinationScreenMenuManager.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuTransitionSlideOut.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kShrinePicture{"Sprite/Divination/omikuji_box", {}};
// The loop in AddDrawing runs over exactly these three; another slip needs a new loop bound and
// new spacing as well.
constexpr Picture kSlipPictures[] = {{"Sprite/Divination/slip_1", {}},
                                     {"Sprite/Divination/slip_2", {}},
                                     {"Sprite/Divination/slip_3", {}}};
constexpr Picture kFoodPicture{"Sprite/Divination/lucky_food", {}};
constexpr Picture kItemPicture{"Sprite/Divination/lucky_item", {}};

// A button that leads to the menu M with the slide-out transition.
template <class M>
void LeadsTo(Button& button, Menu& owner) {
  Menu* from = &owner;
  // The menu manager is looked up at the click through the owner's engine, which is why the
  // listener is tied to the owner's life.
  button.onClick.AddListener(WhileAlive(from, [from] {
    if (MenuManager* menus = MenuManager::InScene(from->engine()))
      menus->Transition<M, MenuTransitionSlideOut>();
  }));
}

// A screen's opening words on a paper plate, so they read over the room behind.
void AddLead(RectTransform& panel, std::string name, std::string text, float y, int lines) {
  constexpr float kLineHeight = type::kTitle * Text::kLineHeightEm;
  // The first line counts as the plain font size and each further one as a full line height. The
  // caller's line count must match the breaks in the text: AddDrawing's text has one break and
  // passes 2.
  const float height = type::kTitle + kLineHeight * static_cast<float>(lines - 1);
  RectTransform& plate = AddFramedPanel(panel, name + "Plate", {0, y}, {900, height + 2 * 48});
  Text& lead = AddText(plate, std::move(name), std::move(text), {0, 0}, type::kTitle, 900 - 2 * kTextMargin,
                       TextAnchor::MiddleCenter, kInk);
  // The text box gets 16 units more than the computed height, well within the 96 units the plate
  // adds.
  lead.rectTransform().sizeDelta.y = height + 16;
}

void AddTop(const HomeScreenParts& home) {
  auto& menu = AddMenu<DivinationMainMenuManager>(home.menus, home.screen, std::string(DivinationMainMenuManager::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);
  AddLead(panel, "DivinationLead", "一日一回、今日の運勢を占おう", 450, 1);
  AddPicture(panel, "DivinationShrine", kShrinePicture, {0, 60}, {620, 620}).raycastTarget = false;
  Button& draw = AddButton(panel, "DivinationDraw", "占う", {0, -420}, {560, 150});
  Button& result = AddButton(panel, "DivinationResult", "今日の結果を見る", {0, -600}, {560, 150});
  // Both stay off until ShowDrawn has the server's answer; otherwise an early tap could open the
  // drawing on a day already drawn.
  draw.SetInteractable(false);
  result.SetInteractable(false);
  menu._divinationButton = &draw;
  menu._resultButton = &result;
  LeadsTo<DivinationScreenMenuManager>(draw, menu);
  LeadsTo<DivinationResultMenuManager>(result, menu);
}

void AddDrawing(const HomeScreenParts& home) {
  auto& menu =
      AddMenu<DivinationScreenMenuManager>(home.menus, home.screen, std::string(DivinationScreenMenuManager::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);
  AddLead(panel, "DivinationPick", "気になるおみくじを\nひとつ選んでね", 420, 2);
  for (int i = 0; i < 3; ++i) {
    // The x positions are -320, 0 and 320; at a width of 280 this leaves 40 units between
    // neighbours. The names count from 1, the pictures from 0.
    Button& slip = AddIconButton(panel, "DivinationSlip" + std::to_string(i + 1), kSlipPictures[i],
                                 {-320.0f + 320.0f * static_cast<float>(i), -120}, {280, 620});
    // Which slip was picked is not passed on: each leads to the same menu, and the fortune shown
    // there is the server's.
    LeadsTo<DivinationResultMenuManager>(slip, menu);
    menu._divinationButtons.emplace_back(&slip);
  }
}

void AddResult(const HomeScreenParts& home) {
  auto& menu =
      AddMenu<DivinationResultMenuManager>(home.menus, home.screen, std::string(DivinationResultMenuManager::kMenuName));
  // The header belongs to the home screen; without this link SetDivination returns before it shows
  // any gain.
  menu.headerState = &home.header;
  RectTransform& panel = AddScreenPanel(menu);
  RectTransform& card = AddFramedPanel(panel, "DivinationCard", {0, 20}, {960, 1100});
  Text& star = AddText(card, "DivinationStar", "", {0, 400}, type::kLarge, 860, TextAnchor::MiddleCenter, kInk);
  // Localize sits on the same object as the text, and ShowFortune later gives it the key through
  // UpdateKey.
  menu._divinationStar = &star.gameObject().AddComponent<Localize>();
  Text& message = AddText(card, "DivinationMessage", "", {0, 120}, type::kBody, 800, TextAnchor::MiddleCenter, kTextColour);
  RectTransform::Find(message.gameObject())->sizeDelta = {800, 360};
  message.SetPhrases(true);
  menu._divinationResult = &message.gameObject().AddComponent<Localize>();
  // Builds one lucky row and returns only its value text, the part the manager fills. Caption and
  // value share a left edge: -40 - 360 / 2 and 90 - 620 / 2 are both -220.
  const auto lucky = [&](const char* name, const char* caption, const Picture& icon, float y) -> Text& {
    AddPicture(card, std::string(name) + "Icon", icon, {-330, y}, {130, 130}).raycastTarget = false;
    AddText(card, std::string(name) + "Caption", caption, {-40, y + 34}, type::kSmall, 360, TextAnchor::MiddleLeft, kSoftInk);
    return AddText(card, name, "", {90, y - 24}, type::kLabel, 620, TextAnchor::MiddleLeft, kInk);
  };
  menu._divinationFood = &lucky("DivinationFood", "ラッキーフード", kFoodPicture, -200);
  menu._divinationItem = &lucky("DivinationItem", "ラッキーアイテム", kItemPicture, -380);
  Button& back = AddButton(panel, "DivinationHome", "占いトップへ", {0, -690}, {480, 140});
  menu._divinationHomeButton = &back;
  // On this way back the menu being left is the result, not home, so the top screen's companion
  // line is not said.
  LeadsTo<DivinationMainMenuManager>(back, menu);
}

}  // namespace

void AddFortuneScreens(const HomeScreenParts& home) {
  AddTop(home);
  AddDrawing(home);
  AddResult(home);
}

}  // namespace nk
