/*
 * Builds the profile screen and its edit dialog in code: it creates the objects, stores them in
 * the fields that the menu, tabs and dialog read, and binds the buttons to their handlers.
 * AddProfileScreen makes the menu first, then the picture's holder and tap area, the two tabs with
 * their pages, and the dialog last. Small helpers lay out a card, a tab, a page or a row. The sums
 * take the centre of the parent as origin, with y growing upward. Handlers wrapped in WhileAlive
 * are tied to the life of the object they call.
 */
#include "title_home/profile/ProfileScreens.h"

#include <string>

#include "foundation/device/AlarmNotificationPort.h"
#include "foundation/master/Localize.h"
#include "title_home/firstrun/FirstRunScreens.h"
#include "title_home/home/HomeScreenPorts.h"
#include "title_home/profile/ProfileEditDialog.h"
#include "title_home/profile/ProfileMenu.h"
#include "title_home/profile/ProfileTabEdit.h"
#include "title_home/profile/ProfileTabShare.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kCardPicture{"Sprite/Profile/card", {96, 96, 96, 96}};
constexpr Picture kEditIconPicture{"Sprite/Profile/icon_edit", {}};
constexpr Color kTabColour{0.97f, 0.72f, 0.6f, 1};

// The pages sit in the lower part of the screen, under the companion's face.
constexpr float kTabsY = -20;
// With a height of 640 a page reaches from y = -130 down to -770. The tabs, 110 high around y =
// -20, end at -75 and so stay clear of it.
constexpr Vec2 kPageAt{0, -450};
constexpr Vec2 kPageSize{1000, 640};
constexpr float kRowHeight = 112;

Image& AddCard(RectTransform& parent, std::string name, Vec2 at, Vec2 size) {
  Image& card = AddPicture(parent, std::move(name), kCardPicture, at, size);
  card.SetType(ImageType::Sliced);
  // The card is decoration: without this it could take touches meant for something else.
  card.raycastTarget = false;
  return card;
}

Button& AddTab(RectTransform& panel, std::string name, const std::string& label, float x) {
  Button& tab = AddButton(panel, std::move(name), label, {x, kTabsY}, {420, 110});
  // Relies on AddButton having put an Image on the button's object; the pointer is used unchecked.
  tab.gameObject().GetComponent<Image>()->SetColor(kTabColour);
  return tab;
}

RectTransform& AddPage(RectTransform& panel, std::string name) {
  RectTransform& page = RectTransform::CreateChild(panel.gameObject(), std::move(name));
  page.anchoredPosition = kPageAt;
  page.sizeDelta = kPageSize;
  return page;
}

// A row of the edit page: its caption, the value and the edit button at its right.
struct Row {
  Text& value;
  Button& edit;
};
// Rows run downward from the top of the page: index 0 lies at 320 - 90 = 230, and index 4 at 230 -
// 448 = -218, still above the lower edge at -320. A sixth row would lie at -330, outside the page.
Row AddRow(RectTransform& page, const std::string& name, const std::string& caption, int index) {
  const float y = kPageSize.y / 2 - 90 - kRowHeight * static_cast<float>(index);
  AddText(page, name + "Caption", caption, {-300, y}, type::kNote, 300, TextAnchor::MiddleLeft, kCaptionInk);
  Text& value = AddText(page, name, "", {110, y}, type::kLabel, 470, TextAnchor::MiddleLeft, kInk);
  // Swaps the leading "Profile" for "ProfileEdit": "ProfileBirthday" gives "ProfileEditBirthday".
  // The name must therefore start with "Profile"; substr throws on a name shorter than those seven
  // letters.
  Button& edit = AddIconButton(page, "ProfileEdit" + name.substr(std::string("Profile").size()), kEditIconPicture,
                               {420, y}, {96, 96});
  // The line lies half way to the row above, so the first row gets none. For index 1, y is 118 and
  // the line is at 174, midway between 118 and 230.
  if (index > 0) {
    RectTransform& rule = RectTransform::CreateChild(page.gameObject(), name + "Rule");
    rule.anchoredPosition = {0, y + kRowHeight / 2};
    rule.sizeDelta = {900, 3};
    Image& line = rule.gameObject().AddComponent<Image>();
    line.SetColor(Color(0.94f, 0.8f, 0.68f, 1));
    line.raycastTarget = false;
  }
  return {value, edit};
}

ProfileTabEdit& AddEditPage(RectTransform& panel, AlarmNotificationPort* alarms) {
  RectTransform& page = AddPage(panel, "ProfileTabEdit");
  Image& back = AddPicture(page, "ProfileEditPanel", kPanelPicture, {0, 0}, kPageSize);
  back.SetType(ImageType::Sliced);
  back.raycastTarget = false;
  auto& tab = page.gameObject().AddComponent<ProfileTabEdit>();
  // The values start empty; ProfileTabEdit::OnContentActive fills them from the user status.
  const Row player = AddRow(page, "ProfilePlayerName", "あなたのお名前", 0);
  const Row last = AddRow(page, "ProfileLastName", "物語での名字", 1);
  const Row first = AddRow(page, "ProfileFirstName", "物語での名前", 2);
  const Row birthday = AddRow(page, "ProfileBirthday", "お誕生日", 3);
  const Row comment = AddRow(page, "ProfileComment", "ひとこと", 4);
  tab.playerNameText = &player.value;
  tab.heroineLastNameText = &last.value;
  tab.heroineFirstNameText = &first.value;
  tab.birthdayText = &birthday.value;
  tab.commentText = &comment.value;
  // The one button the tab has to keep, since it hides it once a birthday is shown. The other four
  // need no more than their listeners.
  tab.birthdayEditButton = &birthday.edit;
  tab.alarmManager = alarms;
  player.edit.onClick.AddListener(WhileAlive(&tab, [&tab] { tab.OnClickEditPlayerName(); }));
  last.edit.onClick.AddListener(WhileAlive(&tab, [&tab] { tab.OnClickEditLastName(); }));
  first.edit.onClick.AddListener(WhileAlive(&tab, [&tab] { tab.OnClickEditFirstName(); }));
  birthday.edit.onClick.AddListener(WhileAlive(&tab, [&tab] { tab.OnButtonEditBirthday(); }));
  comment.edit.onClick.AddListener(WhileAlive(&tab, [&tab] { tab.OnClickEditComment(); }));
  // Replaces the size AddRow gave. A comment may hold 12 units, where the longest name has 8.
  comment.value.SetFontSize(type::kNote);
  return tab;
}

ProfileTabShare& AddSharePage(RectTransform& panel, ProfileMenu& menu, HomeCharaSelectorPort* selector) {
  RectTransform& page = AddPage(panel, "ProfileTabShare");
  const Vec2 cardSize{kPageSize.x, 480};
  // Puts the card flush with the top of the page: its centre is at 320 - 240 = 80, so it ends at
  // -160 and leaves 160 units for the buttons.
  const float cardY = kPageSize.y / 2 - cardSize.y / 2;
  // The texts and the icon are children of the card, so their positions count from its centre and
  // not from the page's; y = 207 is just under its upper edge at 240.
  RectTransform& card = *RectTransform::Find(AddCard(page, "ProfileCard", {0, cardY}, cardSize).gameObject());
  auto& tab = page.gameObject().AddComponent<ProfileTabShare>();
  AddText(card, "ProfileCardTitle", "ぬくりん なかよしカード", {0, 207}, type::kSmall, 800, TextAnchor::MiddleCenter,
          kInk);
  tab.playerNameText =
      &AddText(card, "ProfileCardName", "", {-130, 100}, type::kHeading, 600, TextAnchor::MiddleLeft, kInk);
  AddText(card, "ProfileCardLevelCaption", "ユーザーLv", {-300, 16}, type::kSmall, 200, TextAnchor::MiddleLeft,
          kCaptionInk);
  tab.playerLevelText =
      &AddText(card, "ProfileCardLevel", "", {-60, 16}, type::kLabel, 200, TextAnchor::MiddleLeft, kInk);
  AddText(card, "ProfileCardCommentCaption", "ひとこと", {-300, -64}, type::kSmall, 200, TextAnchor::MiddleLeft,
          kCaptionInk);
  tab.commentText =
      &AddText(card, "ProfileCardComment", "", {-70, -130}, type::kBody, 660, TextAnchor::MiddleLeft, kInk);
  // Under the card's peach band (its upper 64 units), over the favourite's face.
  AddText(card, "ProfileCardFavoriteCaption", "お気に入り", {330, 145}, type::kSmall, 220, TextAnchor::MiddleCenter,
          kCaptionInk);
  RectTransform& icon = RectTransform::CreateChild(card.gameObject(), "ProfileCardIcon");
  icon.anchoredPosition = {330, 30};
  icon.sizeDelta = {180, 180};
  Image& iconImage = icon.gameObject().AddComponent<Image>();
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  // Hidden from the start, as the image has no sprite yet.
  icon.gameObject().SetActive(false);
  tab.favorCharIcon = &iconImage;
  // Two lines: the caption and the level under it.
  Text& intimacy =
      AddText(card, "ProfileCardIntimacy", "", {330, -120}, type::kNote, 240, TextAnchor::MiddleCenter, kInk);
  // Room for one line, the advance to the second, and 8 units to spare.
  intimacy.rectTransform().sizeDelta.y = type::kNote * (1 + Text::kLineHeightEm) + 8;
  tab.charIntimacyLevel = &intimacy;

  // This is -250. At a height of 130 the buttons span -185 to -315, between the card's end at -160
  // and the page's at -320.
  const float buttonsY = -kPageSize.y / 2 + 70;
  Button& favorite = AddButton(page, "ProfileFavoriteChange", "お気に入りを変える", {-250, buttonsY}, {460, 130});
  // Without a selector the button is still shown, but a press does nothing.
  if (selector)
    favorite.onClick.AddListener(WhileAlive(selector, [selector] { selector->OpenSelectDialog("profile_favorite_change"); }));
  Button& share = AddButton(page, "ProfileShare", "カードをシェア", {250, buttonsY}, {460, 130});
  share.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  share.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnSnsShareButton(); }));
  return tab;
}

}  // namespace

// The home's model, share dialog, selector and alarms must be in place before this call: their
// pointers are copied here, and a later change in home does not reach the menu or its tabs.
void AddProfileScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<ProfileMenu>(home.menus, home.screen, "ProfileMenu");
  menu.modelController = home.model;
  menu.m_socialPostDialog = home.share;
  menu.charaChange = home.selector;
  RectTransform& panel = AddScreenPanel(menu);

  // The large picture's place, with the tap on the companion over its upper part.
  RectTransform& holder = RectTransform::CreateChild(panel.gameObject(), "ProfileModel");
  holder.anchoredPosition = {0, -1290};
  holder.sizeDelta = {1080, 0};
  menu.parentObj = &holder.gameObject();
  RectTransform& tap = RectTransform::CreateChild(panel.gameObject(), "ProfileCharacterTap");
  // Has the same x, -236, as ProfileMenu::kImageAt. If the picture is moved sideways, this area
  // must follow.
  tap.anchoredPosition = {-236, 330};
  tap.sizeDelta = {560, 560};
  // The clear image gives the button a surface to be touched without being seen.
  tap.gameObject().AddComponent<Image>().SetColor(Color::Clear());
  Button& tapButton = tap.gameObject().AddComponent<Button>();
  tapButton.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnClickCharcter(); }));

  // At a width of 420, centres at -220 and 220 leave a gap of 20 between the tabs.
  Button& editTab = AddTab(panel, "ProfileTabEditButton", "プロフィール", -220);
  Button& shareTab = AddTab(panel, "ProfileTabShareButton", "なかよしカード", 220);
  ProfileTabEdit& edit = AddEditPage(panel, home.alarms);
  ProfileTabShare& card = AddSharePage(panel, menu, home.selector);
  auto& tabs = panel.gameObject().AddComponent<UITabGroup>();
  // This order sets the indices used by the listeners below and by InitializeScreen: 0 for edit, 1
  // for share. The first key must stay kEditTab, because ProfileMenu::OnHide finds the edit page
  // by it.
  tabs.tabPair = {UITab{std::string(ProfileMenu::kEditTab), &editTab, &edit},
                  UITab{"share", &shareTab, &card}};
  tabs.enableButtonTextColor = kTalkInk;
  // The chosen tab's plate is salmon: dark type on it, as on the others' pale plates.
  tabs.disableButtonTextColor = kTalkInk;
  UITabGroup* group = &tabs;
  editTab.onClick.AddListener(WhileAlive(group, [group] { group->SetTabIndex(0); }));
  shareTab.onClick.AddListener(WhileAlive(group, [group] { group->SetTabIndex(1); }));
  menu.tabGroup = &tabs;

  AddProfileEditDialog(home.dialogs);
}

void AddProfileEditDialog(UIDialogManager& manager) {
  auto& edit = AddDialog<ProfileEditDialog>(manager, std::string(ProfileEditDialog::kDialogName), {900, 920});
  const DialogHeading heading = AddDialogHeading(edit, 920, kNameTagPicture, {280, 220}, "", "");
  // The heading is built with empty texts; at each opening OnInitialize gives these two the keys
  // of the chosen kind.
  edit.header = &heading.title.gameObject().AddComponent<Localize>();
  edit.message = &heading.message.gameObject().AddComponent<Localize>();
  edit.input = &AddNameField(edit, "ProfileEditDialogField", "", {0, -120}, {640, 130});
  // The string handed over is ignored, as ValueChange works on the field itself.
  edit.input->onValueChanged.AddListener(WhileAlive(&edit, [&edit](const std::string&) { edit.ValueChange(); }));
  AddDialogButton(edit, "ProfileEditDialogNo", "キャンセル", {-210, -310}, [&edit] { edit.OnClickNo(); });
  edit.okButton = &AddDialogButton(edit, "ProfileEditDialogOK", "決定", {210, -310}, [&edit] { edit.OnClickOk(); });
  // Comes after input and okButton are set, since both are dereferenced here. Submitting the field
  // then goes through the same checks as a press on OK.
  PressOnSubmit(*edit.input, *edit.okButton);
  // OnClickOk opens ProfileWarnigDialog for a refused name, so the warnings are added to the same
  // manager.
  AddWarningDialogs(manager);
}

}  // namespace nk
