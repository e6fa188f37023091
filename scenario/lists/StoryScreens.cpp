/*
 * Builds the memory screen and its three dialogs from kit parts and wires up the references their
 * components work through. AddMemoryScreen creates the menu, the fade image, the three tab
 * contents and the tab buttons, and passes on the model, talk box and selector it was given;
 * AddStoryDialogs creates the dialogs. No story is filled in here: each story list gets a template
 * row and the album gets a function that makes a cell. The tab contents are left inactive for the
 * menu to open.
 */
#include "scenario/lists/StoryScreens.h"

#include <string>

#include "platform/canvas/Dropdown.h"
#include "platform/canvas/RectTransform.h"
#include "scenario/lists/AdvPlay.h"
#include "scenario/lists/AlbumItemControl.h"
#include "scenario/lists/AlbumMenuManager.h"
#include "scenario/lists/CommonnessScenarioMenuManager.h"
#include "scenario/lists/IndividualScenarioMenuManager.h"
#include "scenario/lists/LoadAlbumImageControl.h"
#include "scenario/lists/MemoryMenu.h"
#include "scenario/lists/QualifyDialogControl.h"
#include "scenario/lists/ScenarioListItemControl.h"
#include "scenario/lists/StoryReleaseDialog.h"
#include "scenario/lists/StorySelectorPort.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"
#include "ui/menu/MenuManager.h"

namespace nk {

using kit::Picture;

namespace {

constexpr Picture kLockPicture{"Sprite/Album/AlbumIcon_Lock", {}};
constexpr Picture kReleasePicture{"Sprite/Home/button_memory", {}};
constexpr Picture kNewMarkPicture{"Sprite/Notice/badge_new", {}};
constexpr Picture kArrowLeftPicture{"Sprite/CharacterSelect/arrow_left", {}};
constexpr Picture kArrowRightPicture{"Sprite/CharacterSelect/arrow_right", {}};
constexpr Picture kCellFramePicture{"Sprite/Common/panel", {72, 72, 72, 72}};
// In the order of the menu's tabButton and tabText: individual, common, album. The loop in
// AddMemoryScreen uses one index for all three arrays.
constexpr const char* kTabLabels[] = {"キャラクター", "みんなのお話", "アルバム"};
// Used for the album's cellSize and for each cell's own size, so the grid's step and the cells
// agree.
constexpr Vec2 kCellSize{300, 300};

void AddQualifyDialog(UIDialogManager& dialogs) {
  auto& dialog = kit::AddDialog<QualifyDialogControl>(dialogs, std::string(QualifyDialogControl::kDialogName),
                                                      {kit::kDialogWidth, 760});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  Image& lock = kit::AddPicture(rect, "QualifyLock", kLockPicture, {0, 230}, {170, 170});
  lock.raycastTarget = false;
  // This text, the level and the episode are the three that OnInitialize fills. It skips a null
  // reference without a word, so a text not wired here would simply keep its first content.
  dialog._scenarioNameText =
      &kit::AddDialogText(dialog, "QualifyTitle", "", {0, 90}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  kit::AddDialogText(dialog, "QualifyNeed", "このお話を読むには", {0, 10}, {kit::kDialogTextWidth, 60}, kit::type::kNote);
  kit::AddDialogText(dialog, "QualifyLevelLabel", "仲良し度レベル", {-120, -60}, {420, 60}, kit::type::kBody);
  dialog._qualifyLVText = &kit::AddDialogText(dialog, "QualifyLevel", "", {160, -60}, {140, 60}, kit::type::kTitle);
  kit::AddDialogText(dialog, "QualifyReadLabel", "読んでおくお話", {-120, -130}, {420, 60}, kit::type::kBody);
  // Starts with the same word as QualifyDialogControl::kNoEpisode, so the line reads correctly
  // even if the dialog opens without a "ReadingStory" key.
  dialog._readScenarioText = &kit::AddDialogText(dialog, "QualifyRead", "なし", {160, -130}, {200, 60}, kit::type::kBody);
  QualifyDialogControl* close = &dialog;
  kit::AddDialogButton(dialog, "QualifyDialogClose", "とじる", {0, -270}, [close] { close->OnButtonClick(); });
}

void AddReleaseDialog(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header) {
  auto& dialog = kit::AddDialog<StoryReleaseDialog>(dialogs, std::string(StoryReleaseDialog::kDialogName),
                                                    {kit::kDialogWidth, 700});
  // If this or the header is null, OnCloseComplete still clears the level-up mark but starts no
  // voice.
  dialog.charaCommunication = communication;
  dialog.setHeaderState = header;
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  kit::AddDialogText(dialog, "StoryReleaseTitle", "新しいお話", {0, 240}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  Image& icon = kit::AddPicture(rect, "StoryReleaseIcon", kReleasePicture, {0, 90}, {180, 180});
  icon.raycastTarget = false;
  dialog.messageText =
      &kit::AddDialogText(dialog, "StoryReleaseMessage", "", {0, -70}, {kit::kDialogTextWidth, 150}, kit::type::kBody);
  kit::AddDialogText(dialog, "StoryReleaseWhere", "思い出メニューから読めます。", {0, -160},
                     {kit::kDialogTextWidth, 50}, kit::type::kSmall);
  StoryReleaseDialog* close = &dialog;
  kit::AddDialogButton(dialog, "StoryReleaseClose", "とじる", {0, -255}, [close] { close->OnButtonClose(); });
}

void AddAlbumStillDialog(UIDialogManager& dialogs) {
  auto& dialog = kit::AddDialog<LoadAlbumImageControl>(dialogs, std::string(LoadAlbumImageControl::kDialogName),
                                                       {1000, 1500});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  RectTransform& frame = RectTransform::CreateChild(rect.gameObject(), "AlbumStill");
  frame.anchoredPosition = {0, 80};
  // Measured from the dialog's centre, the still reaches from 693 down to -533 (80 plus and minus
  // 613), which keeps it above the close button centred at -640.
  frame.sizeDelta = {920, 1226};
  Image& still = frame.gameObject().AddComponent<Image>();
  still.raycastTarget = false;
  dialog._loadAlbumImage = &still;
  LoadAlbumImageControl* close = &dialog;
  kit::AddDialogButton(dialog, "LoadAlbumImageClose", "とじる", {0, -640}, [close] { close->OnButtonClick(); });
}

// The story buttons of a list: a row of the list-row kit with the title, the new mark and
// the play handler that fades to the story through overlay.
GameObject& AddStoryRows(kit::ScrollList& list, std::string name, Image& overlay, MenuModelController* model,
                         IndividualScenarioMenuManager& individual, CommonnessScenarioMenuManager& commonness) {
  const kit::ListRow row = kit::AddListRowTemplate(list, std::move(name), 150, {"StoryTitle", {-40, 0}, kit::type::kBody, 740},
                                                   {"StoryNote", {-40, -50}, kit::type::kFine, 740}, kit::RowTouch::Tappable);
  // The template's item gets neither charaChange nor _individualScenarioMenuManager here. Whoever
  // copies the row has to set the selector before SetScenarioItemInit, or the level counts as 0,
  // and the manager before a click, or a locked story opens no dialog.
  auto& item = row.rect.gameObject().AddComponent<ScenarioListItemControl>();
  item._button = row.button;
  item._plate = &row.plate;
  item._text = &row.title;
  Image& mark = kit::AddPicture(row.rect, "NewMark", kNewMarkPicture, {390, 30}, {110, 56});
  // The mark takes no touches, so a tap on it counts for the row beneath.
  mark.raycastTarget = false;
  // Hidden until SetScenarioItemInit finds the story new.
  mark.gameObject().SetActive(false);
  item._image = &mark.gameObject();
  auto& play = row.rect.gameObject().AddComponent<AdvPlay>();
  play.scenarioList = &item;
  play.fadeImage = &overlay;
  play.menuModel = model;
  play.individual = &individual;
  play.commonness = &commonness;
  // Item and play handler now know each other: the item hands over the story and starts it, the
  // handler refers back to its item. Both sit on the template, so a copy relies on RemapReferences
  // to reach its own handler.
  item.advPlay = &play;
  return row.rect.gameObject();
}

}  // namespace

MemoryMenu& AddMemoryScreen(MenuManager& menus, RectTransform& screen, RectTransform& overlayLayer,
                            MenuModelController* model, TalkBoxPort* talk, StorySelectorPort* selector) {
  auto& menu = kit::AddMenu<MemoryMenu>(menus, screen, std::string(MemoryMenu::kMenuName));
  menu._advTalkManager = talk;
  menu.charaChange = selector;
  menu.modelController = model;
  RectTransform& panel = kit::AddScreenPanel(menu, "MemoryPanel");

  // The black the stories fade through, over everything but the dialogs.
  RectTransform& fade = RectTransform::CreateChild(overlayLayer.gameObject(), "AdvFadeImage");
  fade.StretchToParent();
  Image& overlay = fade.gameObject().AddComponent<Image>();
  // Clear and, below, inactive: the image is stretched over the whole layer, and an active one
  // would lie between the user and the menu. The rows of both lists share this one image.
  overlay.SetColor({0, 0, 0, 0});
  fade.gameObject().SetActive(false);

  // Individual: the character above its stories.
  RectTransform& individualRect = kit::AddStretchedRect(panel, "IndividualScenario");
  auto& individual = individualRect.gameObject().AddComponent<IndividualScenarioMenuManager>();
  // The other two contents and their managers are created before the individual tab is filled,
  // because the rows of either list keep references to both the individual and the common manager.
  RectTransform& commonRect = kit::AddStretchedRect(panel, "CommonnessScenario");
  auto& commonness = commonRect.gameObject().AddComponent<CommonnessScenarioMenuManager>();
  RectTransform& albumRect = kit::AddStretchedRect(panel, "Album");
  auto& album = albumRect.gameObject().AddComponent<AlbumMenuManager>();
  menu._individualScenarioMenuManager = &individual;
  menu._commonnessScenarioMenuManager = &commonness;
  menu._albumMenuManager = &album;
  menu._individualObj = &individualRect.gameObject();
  menu._commonObj = &commonRect.gameObject();
  menu._albumObj = &albumRect.gameObject();

  // The three tabs, over the tabs' contents (the character's image among them).
  MemoryMenu* tabs = &menu;
  // Has to follow the three contents, since siblings made later are drawn over earlier ones.
  for (int i = 0; i < 3; ++i) {
    // The centres come out at -345, 0 and 345; with a width of 340 that leaves a gap of 5 between
    // neighbours.
    Button& tab = kit::AddIconButton(panel, "MemoryTab" + std::to_string(i), Picture{"Sprite/Common/button", {}},
                                     {-345.0f + 345.0f * static_cast<float>(i), 420}, {340, 120});
    menu.tabButton[static_cast<std::size_t>(i)] = tab.gameObject().GetComponent<Image>();
    RectTransform& at = *RectTransform::Find(tab.gameObject());
    Text& label = kit::AddText(at, "Label", kTabLabels[i], {18, -8}, kit::type::kSmall, 280, TextAnchor::MiddleCenter,
                               kit::kWhite);
    label.raycastTarget = false;
    menu.tabText[static_cast<std::size_t>(i)] = &label;
    // The index is the tab's number, not the value of Memory: tab 0 is the individual menu, whose
    // enum value is 1, and tab 1 the common one, whose value is 0. Casting i to Memory would swap
    // the two.
    if (i == 0) tab.onClick.AddListener(WhileAlive(tabs, [tabs] { tabs->OpenIndividualMenu(); }));
    if (i == 1) tab.onClick.AddListener(WhileAlive(tabs, [tabs] { tabs->OpenCommonnessMenu(); }));
    if (i == 2) tab.onClick.AddListener(WhileAlive(tabs, [tabs] { tabs->OpenAlbumMenu(); }));
    GameObject& badge = kit::AddBadge(at, {150, 50});
    if (i == 0) menu.individualBadge = &badge;
    if (i == 1) menu.commonnessBadge = &badge;
  }


  individual._menuModelController = model;
  individual.charaChange = selector;
  // Made first among this tab's children, so the name card and the story list lie over whatever is
  // placed under it.
  RectTransform& copy = kit::AddStretchedRect(individualRect, "MemoryCopyImage");
  individual.parentObj = &copy.gameObject();
  RectTransform& nameCard = kit::AddFramedPanel(individualRect, "MemoryCharacterCard", {250, 200}, {480, 260});
  individual._characterNameBox =
      &kit::AddText(nameCard, "MemoryCharacterName", "", {0, 50}, kit::type::kHeading, 440, TextAnchor::MiddleCenter,
                    kit::kInk);
  Button& change = kit::AddButton(nameCard, "MemoryCharaChange", "キャラ変更", {0, -50}, {400, 110});
  IndividualScenarioMenuManager* opener = &individual;
  // The menu hears the click first, then the individual manager. WhileAlive is tied to the manager
  // alone; the menu is captured as a plain pointer, and the manager sits inside the menu's own
  // panel.
  change.onClick.AddListener(WhileAlive(opener, [opener, tabs] {
    tabs->OnClickCharaChangeButton();
    opener->OnClickCharacterBtn();
  }));
  menu.charaChangeButtonBadge = &kit::AddBadge(*RectTransform::Find(change.gameObject()), {185, 40});
  kit::FramedList individualList = kit::AddFramedList(individualRect, "IndividualStoryList", {0, -430}, {1020, 920});
  individual._storyList = &individualList.card.gameObject();
  individual._contect = &individualList.list.content;
  individual._scenarioItem =
      &AddStoryRows(individualList.list, "IndividualStoryRow", overlay, model, individual, commonness);

  commonness._menuModelController = model;
  commonness.individual = &individual;
  commonness.charaChange = selector;
  kit::FramedList commonList = kit::AddFramedList(commonRect, "CommonStoryList", {0, -380}, {1020, 1180});
  commonness._contect = &commonList.list.content;
  // Both lists make their template through AddStoryRows with the same fade image and managers, so
  // a change there reaches both; only the list and the row's name differ.
  commonness._scenarioItem = &AddStoryRows(commonList.list, "CommonStoryRow", overlay, model, individual, commonness);

  // The album: the filter (its caption between two arrows) over a grid of three a row.
  album._menuModelController = model;
  RectTransform& filter = kit::AddFramedPanel(albumRect, "AlbumFilter", {0, 270}, {760, 150});
  // The dropdown gets a caption but no pop-up list here; the two arrows below are what step its
  // value.
  Dropdown& dropdown = filter.gameObject().AddComponent<Dropdown>();
  dropdown.captionText = &kit::AddText(filter, "AlbumFilterCaption", "すべて", {0, 0}, kit::type::kTitle, 480,
                                       TextAnchor::MiddleCenter, kit::kInk);
  album._dropDown = &dropdown;
  Dropdown* chooser = &dropdown;
  kit::AddIconButton(filter, "AlbumFilterPrev", kArrowLeftPicture, {-300, 0}, {100, 100})
      .onClick.AddListener(WhileAlive(chooser, [chooser] {
        // The count is read at each click, so options added later are included, and with none the
        // click does nothing, which also avoids a modulo by zero. Adding count first keeps the
        // step back from going negative: with six options, value 0 gives (0 + 6 - 1) % 6 = 5.
        const int count = static_cast<int>(chooser->options().size());
        if (count > 0) chooser->SetValue((chooser->value() + count - 1) % count);
      }));
  kit::AddIconButton(filter, "AlbumFilterNext", kArrowRightPicture, {300, 0}, {100, 100})
      .onClick.AddListener(WhileAlive(chooser, [chooser] {
        // Wraps the other way: with six options, value 5 gives 6 % 6 = 0.
        const int count = static_cast<int>(chooser->options().size());
        if (count > 0) chooser->SetValue((chooser->value() + 1) % count);
      }));
  kit::FramedList grid = kit::AddFramedList(albumRect, "AlbumGrid", {0, -430}, {1020, 1230});
  // Kept as a GameObject, which is what the cell maker below takes as its parent.
  album._contect = &grid.list.content.gameObject();
  album.cellSize = kCellSize;
  // Captures nothing, so the album can keep it and call it long after this function has returned.
  // Each call makes a new cell under content and returns its item with just the button and the
  // picture wired; the story is for the caller to set.
  album._albumItem = [](GameObject& content) -> AlbumItemControl& {
    RectTransform& cell = RectTransform::CreateChild(content, "AlbumItem");
    cell.sizeDelta = kCellSize;
    Image& frame = cell.gameObject().AddComponent<Image>();
    kit::SetPicture(frame, kCellFramePicture);
    frame.SetColor(kit::kDialogColour);
    auto& item = cell.gameObject().AddComponent<AlbumItemControl>();
    // The button shares the object with the frame, and the picture above takes no touches, so the
    // whole cell can be tapped.
    item._button = &cell.gameObject().AddComponent<Button>();
    // The lock is the starting picture, so a cell looks locked until its item is given another.
    Image& picture = kit::AddPicture(cell, "AlbumPicture", kLockPicture, {0, 0}, {264, 264});
    picture.raycastTarget = false;
    item._image = &picture;
    return item;
  };

  // Switched off only after everything inside is built and wired. The menu holds these three
  // objects and decides which to show; its _memory starts at the individual tab.
  individualRect.gameObject().SetActive(false);
  commonRect.gameObject().SetActive(false);
  albumRect.gameObject().SetActive(false);
  return menu;
}

// The communication and the header serve the release dialog alone; the other two need nothing
// beyond the dialog manager.
void AddStoryDialogs(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header) {
  AddQualifyDialog(dialogs);
  AddReleaseDialog(dialogs, communication, header);
  AddAlbumStillDialog(dialogs);
}

}  // namespace nk
