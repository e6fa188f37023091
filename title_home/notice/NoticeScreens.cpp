/*
 * Builds the notice screen's objects in code and wires them together, without filling in any
 * notice or present. AddNoticeScreen makes the menu, then the tabs, the pages, the receive-all
 * button and the two dialogs. The helpers return references to the parts they made, and these are
 * stored in the fields of the components that drive them later. Some parts are shared on purpose:
 * a tab's badge is handed to the list of its page, and the present badge and the receive-all
 * button go to both the menu and the presents list. The tabs must therefore exist before the lists
 * are wired.
 */
#include "title_home/notice/NoticeScreens.h"

#include "characters/MenuModelController.h"
#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/webview/WebView.h"
#include "title_home/notice/NoticeDialog.h"
#include "title_home/notice/NoticeItemControl.h"
#include "title_home/notice/NoticeMenu.h"
#include "title_home/notice/PresentDialog.h"
#include "title_home/notice/PresentInfoControl.h"
#include "ui/header/SetHeaderState.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

inline constexpr Picture kNewBadgePicture{"Sprite/Notice/badge_new", {}};
inline constexpr Picture kTabBadgePicture{"Sprite/Notice/tab_badge", {}};
inline constexpr Picture kItemPlatePicture{"Sprite/Notice/item_plate", {}};
inline constexpr Picture kGiftPicture{"Sprite/Notice/gift", {}};

constexpr float kRowHeight = 176;
// Under the title bar, whose lower edge stands at y 598.
constexpr float kTabsY = 518;
// The tabs are 120 high and centred on kTabsY, so they reach from y 578 down to 458. A page top at
// 452 leaves 6 units below them; moving kTabsY or changing the tab height means moving this too.
constexpr float kPageTop = 452;
constexpr float kScreenBottom = -900;
// The centre of the receive-all button. At its height of 140 it spans y -736 to -876, which keeps
// it 24 above kScreenBottom.
constexpr float kReceiveAllY = -806;

// A row of the lists: a card with the title, the date below it and the badge at its right.
GameObject& AddRowTemplate(ScrollList& list) {
  const ListRow row = AddListRowTemplate(list, "NoticeRow", kRowHeight, {"Title", {-40, 24}, type::kBody, 760},
                                         {"Date", {-40, -54}, type::kSmall, 760}, RowTouch::Tappable);
  auto& item = row.rect.gameObject().AddComponent<NoticeItemControl>();
  item.button = row.button;
  item.background = &row.plate;
  // The title gets a fixed height, and text that needs more is cut off there instead of running
  // down over the date.
  row.title.rectTransform().sizeDelta.y = 100;
  row.title.SetVerticalOverflow(VerticalWrapMode::Truncate);
  item.titleText = &row.title;
  item.dateText = &row.detail;
  Image& badge = AddPicture(row.rect, "NewBadge", kNewBadgePicture, {384, 0}, {128, 60});
  // The badge lies on the row's card, so it must not catch touches: a tap on it has to reach the
  // row's button.
  badge.raycastTarget = false;
  item._newBedge = &badge.gameObject();
  return row.rect.gameObject();
}

// References to objects that the scene owns, used only to pass them from AddPage to the wiring;
// the struct itself keeps nothing alive.
struct Page {
  GameObject& page;
  RectTransform& content;
  GameObject& rowTemplate;
};

// A tab's page: a framed scrolling list from the tabs down to bottom.
Page AddPage(RectTransform& panel, std::string name, float bottom) {
  // The list is placed by its centre, so centre and height are worked out from the two edges. With
  // bottom at -900 the centre is (452 - 900) / 2 = -224 and the height 452 + 900 = 1352; with the
  // presents page's -706 they are -127 and 1158.
  FramedList page = AddFramedList(panel, std::move(name), {0, (kPageTop + bottom) / 2}, {1020, kPageTop - bottom});
  return {page.card.gameObject(), page.list.content, AddRowTemplate(page.list)};
}

struct Tab {
  Image& image;
  Button& button;
  GameObject& badge;
};

// Makes one tab: a plate with a button, a label and a hidden badge. The plate is 340 wide and the
// callers space the tabs 345 apart, which leaves a gap of 5. The plate's image gets no picture
// here; it is returned so that the menu can be given it.
Tab AddTab(RectTransform& panel, std::string name, const std::string& label, float x) {
  RectTransform& rect = RectTransform::CreateChild(panel.gameObject(), name);
  rect.anchoredPosition = {x, kTabsY};
  rect.sizeDelta = {340, 120};
  Image& image = rect.gameObject().AddComponent<Image>();
  Button& button = rect.gameObject().AddComponent<Button>();
  button.targetGraphic = &image;
  Text& text = AddText(rect, "Label", label, {26, -4}, type::kBody, 230, TextAnchor::MiddleCenter, kInk);
  (void)text;
  // The badge reaches 150 + 28 = 178 across and 46 + 28 = 74 up, past the plate's half sizes of
  // 170 and 60, so it sticks out over the upper right corner.
  Image& badge = AddPicture(rect, name + "Badge", kTabBadgePicture, {150, 46}, {56, 56});
  badge.raycastTarget = false;
  badge.gameObject().SetActive(false);
  return {image, button, badge.gameObject()};
}

// Makes the dialog that shows a notice's page: a title, a pale panel and a web view over it. The
// close button's handler holds the dialog by reference, so the button must not outlive the dialog.
void AddNoticeDialog(UIDialogManager& dialogs) {
  auto& dialog = AddDialog<NoticeDialog>(dialogs, std::string(NoticeDialog::kDialogName), {1000, 1560});
  dialog.titleText = &AddDialogText(dialog, "Title", "", {0, 680}, {860, 120}, type::kTitle);
  dialog.titleText->SetColor(kInk);
  RectTransform& area = RectTransform::CreateChild(dialog.gameObject(), "PageArea");
  area.anchoredPosition = {0, -10};
  area.sizeDelta = {900, 1200};
  area.gameObject().AddComponent<Image>().SetColor(Color(1, 0.98f, 0.95f, 1));
  dialog.area = &area;
  RectTransform& web = RectTransform::CreateChild(dialog.gameObject(), "NoticeWebView");
  // Position and size are copied from the panel so that the web page covers it exactly; a change
  // to the panel carries over by itself.
  web.anchoredPosition = area.anchoredPosition;
  web.sizeDelta = area.sizeDelta;
  web.gameObject().AddComponent<WebView>();
  web.gameObject().SetActive(false);
  dialog.webview = &web.gameObject();
  AddDialogButton(dialog, "NoticeDialogClose", "閉じる", {0, -690}, [&dialog] { dialog.SetButtonAction(); });
}

// Makes the dialog for one present with empty texts and no item picture; PresentDialog fills them
// at each opening. Four kinds of present have a fixed icon, loaded at the end here, while a
// costume's picture is looked up by its item when the dialog opens.
void AddPresentDialog(UIDialogManager& dialogs, SetHeaderState& header) {
  auto& dialog = AddDialog<PresentDialog>(dialogs, std::string(PresentDialog::kDialogName), {kDialogWidth, 1200});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  AddPicture(rect, "Gift", kGiftPicture, {0, 560}, {200, 180}).raycastTarget = false;
  dialog.titleText = &AddDialogText(dialog, "Title", "", {0, 400}, {kDialogTextWidth, 110}, type::kTitle);
  dialog.titleText->SetColor(kInk);
  AddPicture(rect, "ItemPlate", kItemPlatePicture, {0, 170}, {300, 300}).raycastTarget = false;
  RectTransform& itemRect = RectTransform::CreateChild(dialog.gameObject(), "ItemImage");
  // Same centre as the plate and 60 smaller, so the plate shows as a border of 30 on each side.
  itemRect.anchoredPosition = {0, 170};
  itemRect.sizeDelta = {240, 240};
  Image& item = itemRect.gameObject().AddComponent<Image>();
  item.raycastTarget = false;
  dialog.itemImage = &item;
  dialog.bodyText = &AddDialogText(dialog, "Body", "", {-60, -40}, {560, 80}, type::kBody);
  dialog.bodyText->SetColor(kInk);
  dialog.valueText = &AddDialogText(dialog, "Value", "", {250, -40}, {220, 80}, type::kTitle);
  dialog.valueText->SetColor(kRedInk);
  // Aligned right so that the last digit stays in place, at 250 + 110 = 360, however long the
  // amount is.
  dialog.valueText->SetAlignment(TextAnchor::MiddleRight);
  dialog.messageText = &AddDialogText(dialog, "Message", "", {0, -220}, {kDialogTextWidth, 230}, type::kNote);
  dialog.messageText->SetColor(kSoftInk);
  Button& receive = AddDialogButton(dialog, "PresentDialogReceive", "受け取る", {-200, -460}, [&dialog] { dialog.ReceivePresent(); });
  receive.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  dialog.receiveButton = &receive;
  AddDialogButton(dialog, "PresentDialogClose", "閉じる", {200, -460}, [&dialog] { dialog.SetCloseBtnOn(); });
  dialog._setHeaderState = &header;
  // Decoded on the workers while the old scene fades, as the scene's other pictures are.
  LoadSpriteInto(dialog, dialog.iconExp, "Sprite/Notice/icon_exp");
  LoadSpriteInto(dialog, dialog.iconIntimacy, "Sprite/Notice/icon_intimacy");
  LoadSpriteInto(dialog, dialog.iconIntimacyAll, "Sprite/Notice/icon_intimacy_all");
  LoadSpriteInto(dialog, dialog.iconCoin, "Sprite/Notice/icon_coin");
}

}  // namespace

void AddNoticeScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<NoticeMenu>(home.menus, home.screen, "NoticeMenu");
  menu.modelController = home.model;
  RectTransform& panel = AddScreenPanel(menu);

  const Tab hold = AddTab(panel, "NoticeTabHold", "開催中", -345);
  const Tab others = AddTab(panel, "NoticeTabOthers", "お知らせ", 0);
  const Tab present = AddTab(panel, "NoticeTabPresent", "プレゼント", 345);
  hold.button.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnHoldBtnClick(); }));
  others.button.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnOthersBtnClick(); }));
  present.button.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnPresentBtnClick(); }));
  // The menu is given the tabs' images, not their buttons; the click handlers above are what ties
  // the buttons to it.
  menu._holdBtn = &hold.image;
  menu._othersBtn = &others.image;
  menu._presentBtn = &present.image;

  const Page holdPage = AddPage(panel, "HoldMenu", kScreenBottom);
  auto& holding = holdPage.page.AddComponent<HoldingInfoControl>();
  holding.rowTemplate = &holdPage.rowTemplate;
  holding.content = &holdPage.content;
  // The badge is a child of the tab, not of the page, so it can show while the page itself is
  // hidden.
  holding.newIcon = &hold.badge;
  const Page othersPage = AddPage(panel, "OthersMenu", kScreenBottom);
  auto& othersList = othersPage.page.AddComponent<OthersInfoControl>();
  othersList.rowTemplate = &othersPage.rowTemplate;
  othersList.content = &othersPage.content;
  othersList.newIcon = &others.badge;
  // This page ends higher than the other two, at -806 + 100 = -706, which leaves 30 above the
  // receive-all button's upper edge at -736.
  const Page presentPage = AddPage(panel, "PresentMenu", kReceiveAllY + 100);
  auto& presents = presentPage.page.AddComponent<PresentInfoControl>();
  presents.rowTemplate = &presentPage.rowTemplate;
  presents.content = &presentPage.content;
  presents.headerState = &home.header;
  menu._holdMenu = &holdPage.page;
  menu._othersMenu = &othersPage.page;
  menu._presentMenu = &presentPage.page;
  menu.holdingInfo = &holding;
  menu.othersInfo = &othersList;
  menu.presentInfo = &presents;

  Button& receiveAll = AddButton(panel, "NoticeReceiveAll", "まとめて受け取る", {0, kReceiveAllY}, {600, 140});
  receiveAll.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  // Starts hidden. PresentInfoControl only decides whether the button can be pressed and what a
  // press does; it does not make it visible.
  receiveAll.gameObject().SetActive(false);
  menu._receiveBtn = &receiveAll;
  presents._receiveBtn = &receiveAll;
  // The tab's mark shows from the reply whether presents came; the list's mark whether
  // some wait to be received: one mark on the tab serves both.
  menu._newPresentIcon = &present.badge;
  presents._newPresentIcon = &present.badge;
  // As the memory menu's labels, on the same tab plates.
  menu.tabButtonTextColorOn = kWhite;
  // Colour parts run from 0 to 1, so the byte values are divided by 255, giving about 0.67, 0.88
  // and 0.87. The divisor has to be a float: 170 / 255 in integers would be 0.
  menu.tabButtonTextColorOff = Color(170 / 255.0f, 225 / 255.0f, 223 / 255.0f, 1);

  AddNoticeDialog(home.dialogs);
  AddPresentDialog(home.dialogs, home.header);
}

}  // namespace nk
