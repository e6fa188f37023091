/*
 * Builds four menus of the home scene in code: the option hub, support, links and settings. Each
 * function adds the menu object, lays a panel with its cards under it, creates the controls and
 * connects them. Plain buttons call a method of the menu object or start a transition, while the
 * link buttons carry a web-link component instead. The settings screen also stores pointers to its
 * controls in the menu object, which later reads and writes the controls through them. Dialogs
 * that a screen needs are added to the shared dialog parent in the same call.
 */
#include "title_home/options/OptionScreens.h"

#include "characters/MenuModelController.h"
#include "foundation/assets/ResourceLoader.h"
#include "foundation/settings/SettingsService.h"
#include "foundation/device/AlarmNotificationPort.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/stage/AdvMsgWindowLayout.h"
#include "title_home/options/OptionMenuManager.h"
#include "title_home/options/SettingDefalutCheckDialog.h"
#include "title_home/options/SettingsMenuManager.h"
#include "title_home/options/SupportMenuManager.h"
#include "title_home/terms/TermsScreens.h"
#include "title_home/title/TitleDialogs.h"
#include "title_home/title/TitleRelatedLinksDialog.h"
#include "ui/assets/AssetScreens.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/weblink/UIWebLinkButton.h"
#include "ui/touch/SliderPointerUp.h"

namespace nk {

using namespace kit;

namespace {

inline constexpr Picture kSoundIconPicture{"Sprite/Settings/icon_sound", {}};
inline constexpr Picture kBellIconPicture{"Sprite/Settings/icon_bell", {}};
inline constexpr Picture kTextIconPicture{"Sprite/Settings/icon_text", {}};


Picture OptionIcon(const char* name) { return {name, {}}; }

// The transition to a screen of the option hub.
void GoesTo(Button& button, MenuManager& menus, std::string menu) {
  MenuManager* manager = &menus;
  // The listener outlives this call, so it holds the menu name by value and the manager as a raw
  // pointer, with WhileAlive given that same manager to guard the pointer.
  button.onClick.AddListener(WhileAlive(manager, [manager, menu] { manager->Transition(menu, "SlideOut"); }));
}

}  // namespace

// Lays out the hub from one table, then connects the buttons in two ways: entries with a menu name
// get a transition inside the loop, the other three are looked up by object name afterwards and
// bound to a method of the menu object.
void AddOptionScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<OptionMenuManager>(home.menus, home.screen, "OptionMenu");
  menu.modelController = home.model;
  RectTransform& panel = AddScreenPanel(menu);
  RectTransform& card = AddFramedPanel(panel, "OptionCard", {0, -150}, {1020, 1360});
  // An empty menu name marks a button that changes no menu; such an entry needs its own click line
  // below, or the button does nothing. The field must not be null, since the loop reads its first
  // character.
  struct Entry {
    const char* name;
    const char* label;
    const char* icon;
    const char* menu;
  };
  const Entry entries[] = {
      {"OptionSettings", "環境設定", "Sprite/Option/icon_settings", "SettingMenu"},
      {"OptionProfile", "プロフィール", "Sprite/Option/icon_profile", "ProfileMenu"},
      {"OptionHelp", "ヘルプ", "Sprite/Option/icon_help", "HelpMenu"},
      {"OptionSupport", "サポート", "Sprite/Option/icon_support", "SupportMenu"},
      {"OptionLinks", "関連リンク", "Sprite/Option/icon_links", "LinkMenu"},
      {"OptionReview", "レビューを書く", "Sprite/Option/icon_review", ""},
      {"OptionCacheClear", "キャッシュクリア", "Sprite/Option/icon_cache", ""},
      {"OptionTakeOver", "データ引き継ぎ", "Sprite/Option/icon_takeover", ""},
  };
  OptionMenuManager* options = &menu;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    // Two columns filled row by row: even indexes go left, odd ones right, and the integer
    // division i / 2 gives the row. OptionReview has index 5, so it lands at x 240 and y 480 - 190
    // * 2 = 100. The eight entries end at y -90; a ninth would start a fifth row at -280, closer
    // to the note at -420.
    const Vec2 at{i % 2 == 0 ? -240.0f : 240.0f, 480.0f - 190.0f * static_cast<float>(i / 2)};
    Button& button = AddMenuButton(card, e.name, e.label, OptionIcon(e.icon), at);
    if (*e.menu) GoesTo(button, home.menus, e.menu);
  }
  // Capturing by reference is fine for this helper, as it is called only within this function. The
  // listener it creates lives on, so that one copies the pointer and the handler.
  auto click = [&](const char* name, void (OptionMenuManager::*handler)()) {
    // The name has to match an entry of the table exactly: the found object is used at once, with
    // no check for a missing one. Renaming a button means changing both places.
    Button* button = card.gameObject().Find(name)->GetComponent<Button>();
    button->onClick.AddListener(WhileAlive(options, [options, handler] { (options->*handler)(); }));
  };
  click("OptionReview", &OptionMenuManager::OnReview);
  click("OptionCacheClear", &OptionMenuManager::OnCashClear);
  click("OptionTakeOver", &OptionMenuManager::OnTakeOver);
  Text& note = AddText(card, "OptionNote", "機種変更の前に「データ引き継ぎ」で会員アカウントと連携しておくと安心です。",
                       {0, -420}, type::kSmall, 900, TextAnchor::MiddleCenter, kSoftInk);
  note.rectTransform().sizeDelta.y = 100;
  note.SetPhrases(true);
  // The cache clear button opens its dialog by type, so the dialog is built together with the hub.
  AddTakeOverInputDialog(home.dialogs);
  AddCacheClearDialog(home.dialogs);
}

// Builds one column of buttons, each bound to a method of the menu object through a member pointer
// in the table, so a new row needs only a new entry and its handler.
void AddSupportScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<SupportMenuManager>(home.menus, home.screen, "SupportMenu");
  // Both pages are read once, while the scene is built, and kept in the menu object; its rights
  // and credits handlers use these strings at each click.
  menu.licenseHTML = ResourceText(home.screen.engine(), "Html/license");
  menu.creditHTML = ResourceText(home.screen.engine(), "Html/credit");
  RectTransform& panel = AddScreenPanel(menu);
  RectTransform& card = AddFramedPanel(panel, "SupportCard", {0, -150}, {1020, 1360});
  struct Entry {
    const char* name;
    const char* label;
    const char* icon;
    void (SupportMenuManager::*click)();
  };
  const Entry entries[] = {
      {"SupportRules", "利用規約", "Sprite/Option/icon_document", &SupportMenuManager::OnClickRules},
      {"SupportPolicy", "プライバシーポリシー", "Sprite/Option/icon_document", &SupportMenuManager::OnClickPolicy},
      {"SupportRights", "権利表記", "Sprite/Option/icon_document", &SupportMenuManager::OnClickRightsNotion},
      {"SupportCredit", "クレジット", "Sprite/Option/icon_document", &SupportMenuManager::OnClickCredit},
      {"SupportContact", "お問い合わせ", "Sprite/Option/icon_mail", &SupportMenuManager::OnClickContact},
      {"SupportBuyHistory", "購入履歴", "Sprite/Option/icon_history", &SupportMenuManager::OnBuyHistoryButtonClick},
  };
  SupportMenuManager* support = &menu;
  float y = 500;
  for (const Entry& e : entries) {
    Button& button = AddMenuButton(card, e.name, e.label, OptionIcon(e.icon), {0, y}, {760, 150});
    // The member pointer is copied into the listener because the table is a local array that is
    // gone by the time a button is clicked.
    button.onClick.AddListener(WhileAlive(support, [support, click = e.click] { (support->*click)(); }));
    // Rows step down by 190 from 500, which puts the sixth at -450.
    y -= 190;
  }
  // The rules, policy, rights and credits buttons all show their page in this one dialog.
  AddTermsDialog(home.dialogs);
}

// The product's pages elsewhere, each a web-link button: the same pages as the title's links.
void AddLinksScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<LinkMenuManager>(home.menus, home.screen, "LinkMenu");
  RectTransform& panel = AddScreenPanel(menu);
  RectTransform& card = AddFramedPanel(panel, "LinkCard", {0, 60}, {1020, 940});
  std::string site = SettingsService::Of(home.screen.engine()).settings.webHost;
  while (!site.empty() && site.back() == '/') site.pop_back();
  float y = 280;
  for (std::size_t i = 0; i < TitleRelatedLinksDialog::kLinks.size(); ++i) {
    const auto& link = TitleRelatedLinksDialog::kLinks[i];
    // Object names count from 1 while the index counts from 0, so the first link is RelatedLink1.
    // The rows follow at y 280, 80, -120 and so on.
    Button& button = AddMenuButton(card, "RelatedLink" + std::to_string(i + 1), std::string(link.label),
                                   OptionIcon("Sprite/Option/icon_links"), {0, y}, {760, 150});
    // No click listener is added here; the button only receives the component and its address,
    // made of host, slash and path.
    button.gameObject().AddComponent<UIWebLinkButton>().url = site + "/" + std::string(link.path);
    y -= 200;
  }
  AddText(card, "LinkNote", "ブラウザでひらきます", {0, -340}, type::kSmall, 800, TextAnchor::MiddleCenter, kSoftInk);
}

namespace {

// Refers to two components that live on scene objects, so a copy of the row is cheap and the
// addresses of its members stay valid after the row itself is gone.
struct VolumeRow {
  Slider& slider;
  Text& percent;
};

// Creates the label, slider and percentage text of one volume. The text starts empty, because the
// settings menu fills it when it loads the stored volume. The caller connects its listeners after
// this returns, so setting the range here cannot reach the menu's handlers.
VolumeRow AddVolumeRow(RectTransform& card, std::string name, const std::string& label, float y, float maxValue,
                       SliderPointerUp::SoundType sound) {
  AddText(card, name + "Label", label, {-330, y}, type::kBody, 240, TextAnchor::MiddleLeft, kInk);
  Slider& slider = AddVolumeSlider(card, name + "Slider", {60, y});
  slider.SetRange(0, maxValue);
  slider.gameObject().AddComponent<SliderPointerUp>().soundType = sound;
  Text& percent = AddText(card, name + "Percent", "", {370, y}, type::kBody, 160, TextAnchor::MiddleRight, kInk);
  return {slider, percent};
}

// Places the label 14 above the row's centre and the note 30 below it: a row at y 70 has them at
// 84 and 40. The returned switch is a slider, which lets the menu read it like the volumes.
Slider& AddSwitchRow(RectTransform& card, std::string name, const std::string& label, const std::string& note, float y) {
  AddText(card, name + "Label", label, {-160, y + 14}, type::kBody, 580, TextAnchor::MiddleLeft, kInk);
  AddText(card, name + "Note", note, {-160, y - 30}, type::kFine, 580, TextAnchor::MiddleLeft, kSoftInk);
  return AddSwitch(card, name, {340, y});
}

}  // namespace

// Builds the sound, notification and text speed cards, the reset button and its confirmation
// dialog. The control pointers must all be stored in the menu object, since its handlers, loading
// and saving work through them and skip whatever is missing.
void AddSettingsScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<SettingsMenuManager>(home.menus, home.screen, "SettingMenu");
  // Without this port a save still writes the switches to the record, but schedules and cancels
  // nothing.
  menu.alarmManager = home.alarms;
  RectTransform& panel = AddScreenPanel(menu);

  RectTransform& sound = AddCard(panel, "SoundCard", kSoundIconPicture, "サウンド", 575, 400);
  const VolumeRow voice = AddVolumeRow(sound, "Voice", "ボイス", 50, 1, SliderPointerUp::SoundType::voice);
  const VolumeRow se = AddVolumeRow(sound, "Se", "効果音", -48, 1, SliderPointerUp::SoundType::se);
  // The music slider ends at 0.5 where the others end at 1. Its text is measured against the
  // default of 0.25, so the right end reads 200 percent, as the effect slider does with 1 against
  // its default of 0.5. Changing a maximum or a default shifts these readings.
  const VolumeRow bgm = AddVolumeRow(sound, "Bgm", "BGM", -146, 0.5f, SliderPointerUp::SoundType::se);
  // These take the addresses of the components behind the references, not of the local rows, so
  // they remain usable after this function returns.
  menu.voiceSlider = &voice.slider;
  menu.seSlider = &se.slider;
  menu.bgmSlider = &bgm.slider;
  menu.voice_percentText = &voice.percent;
  menu.se_percentText = &se.percent;
  menu.bgm_percentText = &bgm.percent;
  SettingsMenuManager* settings = &menu;
  // The new value passed by the event is ignored: the handlers read the slider through the stored
  // pointer. That is why the menu can also call them itself, after setting a slider without an
  // event.
  voice.slider.onValueChanged.AddListener(WhileAlive(settings, [settings](float) { settings->VoiceSiderChange(); }));
  se.slider.onValueChanged.AddListener(WhileAlive(settings, [settings](float) { settings->SeSiderChange(); }));
  bgm.slider.onValueChanged.AddListener(WhileAlive(settings, [settings](float) { settings->BGMSiderChange(); }));

  RectTransform& notices = AddCard(panel, "NotificationCard", kBellIconPicture, "通知", 150, 460);
  menu.allNotificationSlider = &AddSwitchRow(notices, "AllNotification", "すべての通知", "この端末への通知をまとめて切りかえます", 70);
  menu.alarmNotificationSlider =
      &AddSwitchRow(notices, "AlarmNotification", "アラーム通知", "アラームとお風呂タイマーのお知らせ", -45);
  menu.messageNotificationSlider =
      &AddSwitchRow(notices, "EventNotification", "イベント通知", "季節のあいさつやお誕生日のメッセージ", -160);
  // The three switches depend on each other: this one drives the other two, and those two share
  // one handler that looks at both and may move this one.
  menu.allNotificationSlider->onValueChanged.AddListener(
      WhileAlive(settings, [settings](float) { settings->AllNotificationSlider(); }));
  for (Slider* s : {menu.alarmNotificationSlider.get(), menu.messageNotificationSlider.get()})
    s->onValueChanged.AddListener(
        WhileAlive(settings, [settings](float) { settings->AlarmAndMessageNotificationSlider(); }));

  RectTransform& speed = AddCard(panel, "TextSpeedCard", kTextIconPicture, "文字の速さ", -330, 440);
  Button& slower = AddIconButton(speed, "TextSpeedSlower", kArrowLeftPicture, {-220, 64}, {96, 96});
  Button& faster = AddIconButton(speed, "TextSpeedFaster", kArrowRightPicture, {220, 64}, {96, 96});
  slower.onClick.AddListener(WhileAlive(settings, [settings] { settings->TextLeftButton(); }));
  faster.onClick.AddListener(WhileAlive(settings, [settings] { settings->TextRightButton(); }));
  Text& label = AddText(speed, "TextSpeedLabel", "", {0, 64}, type::kLabel, 300, TextAnchor::MiddleCenter, kInk);
  menu.speedLocalize = &label.gameObject().AddComponent<Localize>();
  // Index 2 is the label of level 3, the default speed. It holds until the menu loads the stored
  // level and replaces the key.
  menu.speedLocalize->key = std::string(SettingsMenuManager::kSpeedKeys[2]);
  RectTransform& sample = RectTransform::CreateChild(speed.gameObject(), "SampleBox");
  sample.anchoredPosition = {0, -104};
  sample.sizeDelta = {900, 200};
  Image& paper = sample.gameObject().AddComponent<Image>();
  SetPicture(paper, kRowPicture);
  // The paper is decoration only and must not take pointer input.
  paper.raycastTarget = false;
  // The story's message text at its own size (twenty characters a line, three lines), scaled
  // into the box.
  AdvMsgText& typewriter = AdvMsgWindowLayout::AddMessageText(
      sample, {.maskName = "SampleMask", .textName = "SampleText", .topLeft = {48, -22}, .scale = 0.68f, .ink = kInk});
  // The menu advances this text in its own update and restarts it whenever the speed changes.
  menu.viewText = &typewriter;

  Button& reset = AddButton(panel, "SettingDefaultButton", "初期設定にもどす", {0, -855}, {560, 130});
  reset.onClick.AddListener(WhileAlive(settings, [settings] { settings->DefolutButton(); }));

  // The dialog is built hidden among the others under its own name constant; the reset button only
  // asks the menu to open it.
  auto& check = AddDialog<SettingDefalutCheckDialog>(home.dialogs, std::string(SettingDefalutCheckDialog::kDialogName),
                                                      {kDialogWidth, 620});
  // Ties the dialog to this menu; if it were left unset, the yes button would close the dialog
  // without resetting anything.
  check.settings = &menu;
  AddDialogText(check, "Title", "初期設定にもどす", {0, 190}, {kDialogTextWidth, 80}, type::kTitle);
  AddDialogText(check, "Message", "音量・通知・文字の速さを、はじめの設定にもどします。\nよろしいですか？", {0, 20},
                {kDialogTextWidth, 200});
  // The captured reference denotes the dialog component itself, not a local variable, so it does
  // not dangle when this function ends.
  AddDialogButton(check, "SettingDefalutCheckDialogYes", "もどす", {-210, -190}, [&check] { check.OnClickOk(); });
  AddDialogButton(check, "SettingDefalutCheckDialogNo", "やめる", {210, -190}, [&check] { check.OnClickNo(); });
}

}  // namespace nk
