// The look of the dress-up shop: the room behind the companion standing large on the left,
// the category buttons down the right, each opening its item list over the lower half, and
// the bar at the foot with the coins, the total, the two sets, the companion change, undo
// and the confirm button; and the shop's dialogs.
#include <array>
#include <string>

#include "characters/MenuModelController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/core/Scene.h"
#include "shop/BackGroundManager.h"
#include "shop/CharaChange.h"
#include "shop/CharaChangeShopResetDialog.h"
#include "shop/ClothesChangeDialog.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/ItemListOpenAndClose.h"
#include "shop/ItemNameSlide.h"
#include "shop/LackOfManeyDialog.h"
#include "shop/NotReleaseDialog.h"
#include "shop/OllResetDialog.h"
#include "shop/PurchaseCompleteDialog.h"
#include "shop/PurchaseConfirmationDialog.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"
#include "shop/SetShopListData.h"
#include "shop/ShopCharaChangeDialog.h"
#include "shop/ShopMenu.h"
#include "shop/ShopScreens.h"
#include "title_home/home/HomeScreenPorts.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/menu/MenuManager.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kCellPicture{"Sprite/Shop/item_cell", {40, 40, 40, 40}};
// Only a starting picture in this code: the cell's icon is created with it, and the companion's
// tap area carries it at alpha 0.
constexpr Picture kLockPicture{"Sprite/Shop/item_lock", {}};
constexpr Color kCategoryColour{1, 0.9f, 0.8f, 1};
constexpr Color kListColour{1, 0.98f, 0.95f, 0.96f};
// The bonuses of an item in the header gauges' hues, deep enough to read on the white cell.
constexpr Color kExpBonusInk{0.66f, 0.33f, 0.05f, 1};
constexpr Color kIntimacyBonusInk{0.75f, 0.2f, 0.4f, 1};

// The category buttons down the right, top first, in list-number order; the eighth object
// is the row of the two set buttons.
struct Category {
  // Also the stem for the objects built for the category: "List", "Reset" and "Caption" are
  // appended to it, so ShopCategoryEar leads to ShopCategoryEarList. Renaming it renames those as
  // well.
  const char* name;
  const char* label;
  // Slot of SetShopItem's content array that receives this category's scroll content. It differs
  // from the list number: the outfit is list 5 but slot 1, and the room is list 6 but slot 0.
  int clothesType;
  // Passed to SelectReset by the category's undo button. It equals clothesType except for the
  // room, which is type 0 but reset 7.
  int resetId;
};
// The position in this table is the list number given to OnClickListButton; it also sets the
// height of the button and picks the entry of kBadgeOfList. Moving a row needs the same move in
// that array.
constexpr std::array<Category, ItemListOpenAndClose::LIST_MAX_NUM> kCategories = {{
    {"ShopCategoryHead", "ヘアアクセ", 2, 2},
    {"ShopCategoryFace1", "めがね", 3, 3},
    {"ShopCategoryFace2", "ほっぺ", 4, 4},
    {"ShopCategoryEar", "イヤリング", 5, 5},
    {"ShopCategoryNeck", "えりもと", 6, 6},
    {"ShopCategoryClothes", "おようふく", 1, 1},
    {"ShopCategoryBackground", "おへや", 0, 7},
}};
// The badge of each category on the shop's own order (0 outfit ... 6 background).
constexpr std::array<int, 7> kBadgeOfList = {1, 2, 3, 4, 5, 0, 6};

// Row i is centred at 520 - 116 * i, the first at 520 and the seventh at -176. Buttons 104 high
// leave 12 units between neighbours.
constexpr float kCategoryX = 390, kCategoryTop = 520, kCategoryStep = 116;
constexpr Vec2 kCategorySize{270, 104};
constexpr Vec2 kListAt{0, -330};
// Centred at y -330 and 860 high, a list reaches from 100 down to -760, which is exactly the upper
// edge of the foot bar (centre -860, height 200). Change one and the other has to follow.
constexpr Vec2 kListSize{1040, 860};
constexpr Vec2 kModelTapSize{520, 440};
// Upper edge of the list, half the tap area and a gap of 10: -330 + 430 + 220 + 10 = 330. The area
// covers y 110 to 550 and moves along when the list's place or size changes.
constexpr float kModelTapAt = kListAt.y + kListSize.y / 2 + kModelTapSize.y / 2 + 10;

// Looks the label up by the child name "Text" and leaves the button as it is when that child or
// its Text component is missing.
void SetLabelSize(Button& button, int size) {
  if (GameObject* label = button.gameObject().Find("Text"))
    if (Text* text = label->GetComponent<Text>()) text->SetFontSize(size);
}

// Builds the one pattern cell that SetShopItem receives as its item. Each visible part is created
// and then entered in the SetShopListData or ItemNameSlide component on the cell, which is how
// those components reach it; a new part that they should change has to be entered the same way.
// The cell is anchored to the top centre of its parent.
GameObject& AddCellTemplate(RectTransform& parent) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), "ShopItemCell");
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.sizeDelta = {300, 380};
  Image& frame = rect.gameObject().AddComponent<Image>();
  SetPicture(frame, kCellPicture);
  // Sliced drawing stretches the middle of the picture and leaves its corners unscaled, so the
  // border keeps its shape at 300 by 380.
  frame.SetType(ImageType::Sliced);
  Button& button = rect.gameObject().AddComponent<Button>();
  button.targetGraphic = &frame;
  auto& data = rect.gameObject().AddComponent<SetShopListData>();
  data.button = &button;
  Image& icon = AddPicture(rect, "ProductImage", kLockPicture, {0, 46}, {200, 200});
  icon.preserveAspect = true;
  // Icon, name, price and both bonuses give up touches, which leaves the frame, the button's own
  // graphic, to catch them.
  icon.raycastTarget = false;
  data.productImage = &icon;
  RectTransform& nameFrame = RectTransform::CreateChild(rect.gameObject(), "ItemNameFrame");
  nameFrame.anchoredPosition = {0, -88};
  nameFrame.sizeDelta = {270, 50};
  // Cuts off what reaches beyond the 270 by 50 frame. Together with the overflow setting below, a
  // long name is not wrapped but runs on in its line and is clipped at the edge.
  nameFrame.gameObject().AddComponent<RectMask2D>();
  Text& name = AddText(nameFrame, "ItemName", "", {0, 0}, type::kFine, 270, TextAnchor::MiddleCenter, kInk);
  name.raycastTarget = false;
  name.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // From the frame's left edge, as wide as the frame until the item's name widens it.
  name.rectTransform().pivot.x = 0;
  // The frame's centre is the origin, so its left edge lies at -270 / 2 = -135. With the pivot at
  // 0 a widened text grows to the right only, and its beginning stays at that edge.
  name.rectTransform().anchoredPosition.x = -nameFrame.sizeDelta.x / 2;
  data.itemName = &name;
  auto& slide = rect.gameObject().AddComponent<ItemNameSlide>();
  slide.itemName = &name;
  slide.rectTransform = &name.rectTransform();
  slide.parentRect = &nameFrame;
  slide.button = &button;
  Text& price = AddText(rect, "ItemPrice", "", {0, -140}, type::kNote, 260, TextAnchor::MiddleCenter, kInk);
  price.raycastTarget = false;
  data.priceText = &price;
  // The two bonus texts are 110 wide and centred at -72 and 72, so they cover -127 to -17 and 17
  // to 127 and share the cell's top line without touching.
  Text& exp = AddText(rect, "ItemExpBonus", "", {-72, 164}, type::kFine, 110, TextAnchor::MiddleLeft, kExpBonusInk);
  Text& intimacy =
      AddText(rect, "ItemIntimacyBonus", "", {72, 164}, type::kFine, 110, TextAnchor::MiddleRight, kIntimacyBonusInk);
  exp.raycastTarget = intimacy.raycastTarget = false;
  data.expBonusText = &exp;
  data.intimacyBonusText = &intimacy;
  // On the cell's corner, clear of the intimacy bonus.
  data.itemBadge = &AddBadge(rect, {146, 186});
  // Switched off so that the pattern itself does not appear in the category panel it hangs in.
  rect.gameObject().SetActive(false);
  return rect.gameObject();
}

// The shop's dialogs: each a message and its buttons, named after the dialog.
void AddShopDialogs(UIDialogManager& dialogs, SelectShopItem& select, SetShopItem& items, GetCharacterData& records,
                    DressUpModeChange& mode, CharaChange* selector, MenuModelController* model) {
  // The message starts empty and the dialog gets the text object, as the wording is not fixed
  // here. The handler captures a reference to the dialog component, not to a local object, so it
  // remains valid after this function has returned.
  auto& locked = AddDialog<NotReleaseDialog>(dialogs, std::string(NotReleaseDialog::kDialogName), {kDialogWidth, 560});
  locked.messageText = &AddDialogText(locked, "NotReleaseMessage", "", {0, 60}, {kDialogTextWidth, 260}, type::kLabel);
  AddDialogButton(locked, "NotReleaseClose", "とじる", {0, -180}, [&locked] { locked.OnButtonClose(); });

  auto& changed = AddDialog<ClothesChangeDialog>(dialogs, std::string(ClothesChangeDialog::kDialogName), {kDialogWidth, 560});
  // Null when the home screen has no CharaChange; the dialog is still built, with an empty
  // reference.
  changed.charaChange = selector;
  changed.modelController = model;
  changed.messageText = &AddDialogText(changed, "ClothesChangeMessage", "", {0, 60}, {kDialogTextWidth, 260}, type::kLabel);
  AddDialogButton(changed, "ClothesChangeClose", "とじる", {0, -180}, [&changed] { changed.OnButtonClose(); });

  auto& reset = AddDialog<OllResetDialog>(dialogs, std::string(OllResetDialog::kDialogName), {kDialogWidth, 560});
  AddDialogText(reset, "OllResetMessage", "着せ替えを元に戻しますか？", {0, 60}, {kDialogTextWidth, 200}, type::kLabel);
  AddDialogButton(reset, "OllResetOK", "戻す", {-190, -180}, [&reset] { reset.OnButtonOK(); });
  AddDialogButton(reset, "OllResetClose", "やめる", {190, -180}, [&reset] { reset.OnButtonClose(); });

  auto& poor = AddDialog<LackOfManeyDialog>(dialogs, std::string(LackOfManeyDialog::kDialogName), {kDialogWidth, 560});
  AddDialogText(poor, "LackOfMoneyMessage", "コインが足りません\nお風呂やミッションで集めよう", {0, 60},
                {kDialogTextWidth, 240}, type::kLabel);
  AddDialogButton(poor, "LackOfMoneyClose", "とじる", {0, -180}, [&poor] { poor.OnButtonClose(); });

  auto& confirm = AddDialog<PurchaseConfirmationDialog>(dialogs, std::string(PurchaseConfirmationDialog::kDialogName),
                                                        {kDialogWidth, 1120});
  confirm.setShopItem = &items;
  confirm.characterData = &records;
  confirm.selectShopItem = &select;
  confirm.dressUpMode = &mode;
  AddDialogText(confirm, "PurchaseConfirmationTitle", "このアイテムを購入しますか？", {0, 460}, {kDialogTextWidth, 80}, type::kLabel);
  // Addresses of the dialog's own references, so that one loop can create the lines and fill the
  // members. The order is the order on screen, outfit first and room last, and matches the
  // numbering of ShopMenu's badges.
  std::array<Ref<Text>*, 7> rows = {&confirm.clothesText,       &confirm.headAccessaryText, &confirm.face1AccessaryText,
                                    &confirm.face2AccessaryText, &confirm.earAccessaryText,  &confirm.neckAccessaryText,
                                    &confirm.backgroundText};
  // Line i sits at 360 - 70 * i, from 360 for the outfit to -60 for the room. At 64 high the lines
  // stay 6 apart and end above the item count at -170.
  for (std::size_t i = 0; i < rows.size(); ++i)
    *rows[i] = &AddDialogText(confirm, "PurchaseConfirmationItem" + std::to_string(i), "",
                              {0, 360 - 70 * static_cast<float>(i)}, {kDialogTextWidth, 64}, type::kNote);
  confirm.itemCountText = &AddDialogText(confirm, "PurchaseConfirmationCount", "", {0, -170}, {kDialogTextWidth, 70}, type::kBody);
  confirm.totalPriceText = &AddDialogText(confirm, "PurchaseConfirmationTotal", "", {0, -250}, {kDialogTextWidth, 80}, type::kTitle);
  AddDialogButton(confirm, "PurchaseConfirmationOK", "購入する", {-190, -420}, [&confirm] { confirm.OnButtonOK(); });
  AddDialogButton(confirm, "PurchaseConfirmationClose", "やめる", {190, -420}, [&confirm] { confirm.OnButtonClose(); });

  auto& bought = AddDialog<PurchaseCompleteDialog>(dialogs, std::string(PurchaseCompleteDialog::kDialogName), {kDialogWidth, 620});
  AddDialogText(bought, "PurchaseCompleteTitle", "購入しました", {0, 200}, {kDialogTextWidth, 80}, type::kTitle);
  bought.consumptionPriceText = &AddDialogText(bought, "PurchaseCompleteSpent", "", {0, 70}, {kDialogTextWidth, 70}, type::kBody);
  bought.remainingPriceText = &AddDialogText(bought, "PurchaseCompleteLeft", "", {0, -20}, {kDialogTextWidth, 70}, type::kBody);
  AddDialogButton(bought, "PurchaseCompleteClose", "とじる", {0, -210}, [&bought] { bought.OnButtonClose(); });

  auto& leave = AddDialog<ShopCharaChangeDialog>(dialogs, std::string(ShopCharaChangeDialog::kDialogName), {kDialogWidth, 600});
  AddDialogText(leave, "ShopCharaChangeMessage", "えらんだソークメイトを\nパートナーにしますか？", {0, 80},
                {kDialogTextWidth, 220}, type::kLabel);
  // There is no plain close button in this dialog: each answer has its own method, so a refusal
  // can be handled differently from a consent.
  AddDialogButton(leave, "ShopCharaChangeYes", "はい", {-190, -190}, [&leave] { leave.OnButtonOK(); });
  AddDialogButton(leave, "ShopCharaChangeNo", "いいえ", {190, -190}, [&leave] { leave.OnButtonNO(); });

  auto& lose = AddDialog<CharaChangeShopResetDialog>(dialogs, std::string(CharaChangeShopResetDialog::kDialogName),
                                                     {kDialogWidth, 600});
  AddDialogText(lose, "CharaChangeShopResetMessage", "試着中のアイテムは元に戻ります。\nよろしいですか？", {0, 80},
                {kDialogTextWidth, 220}, type::kBody);
  AddDialogButton(lose, "CharaChangeShopResetOK", "OK", {-190, -190}, [&lose] { lose.OnButtonOK(); });
  AddDialogButton(lose, "CharaChangeShopResetCancel", "キャンセル", {190, -190}, [&lose] { lose.OnButtonClose(); });
}

}  // namespace

// Creates the components first and links them afterwards, because the selection, the item lists,
// the character records and the set switch refer to one another. Selector, camera and background
// manager may each be null: they are stored as found, and the first two are tested before this
// function calls or writes to them. The dialogs come last, as they take the finished components.
void AddShopScreen(const HomeScreenParts& home) {
  Scene& scene = home.screen.gameObject().scene();
  auto& menu = AddMenu<ShopMenu>(home.menus, home.screen, std::string(ShopMenu::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);
  // Null when home.selector is null or of another class.
  auto* selector = dynamic_cast<CharaChange*>(home.selector);
  // Inactive objects are searched too, so a manager whose object happens to be switched off at
  // this moment is still found.
  auto* backgrounds = scene.FindObjectOfType<BackGroundManager>(Inactive::Include);
  auto* camera = scene.FindObjectOfType<CameraBackgroundPort>(Inactive::Include);

  // Created before its siblings in the panel, so that the camera view, the companion and the
  // controls lie in front of it.
  Image& room = AddPicture(panel, "ShopBackGround", kHomeBackdropPicture, {0, 0}, kReferenceSize);
  room.raycastTarget = false;
  // The camera's picture over the room while the camera is the room; its holder keeps it
  // between the room and the companion whatever order the camera gives the view.
  RectTransform& viewHolder = RectTransform::CreateChild(panel.gameObject(), "ShopCameraView");
  viewHolder.StretchToParent();
  RectTransform& view = RectTransform::CreateChild(viewHolder.gameObject(), "CameraView1");
  view.StretchToParent();
  // The view fills the whole panel, so it must not take touches meant for other things.
  view.gameObject().AddComponent<RawImage>().raycastTarget = false;
  if (camera) camera->SetView(1, &view.gameObject());
  RectTransform& modelParent = RectTransform::CreateChild(panel.gameObject(), "ShopModel");
  modelParent.sizeDelta = kReferenceSize;
  modelParent.anchoredPosition = {110, -560};
  // The companion's tap area: her head and shoulders, between the title bar and the item lists.
  Button& modelTap = AddIconButton(panel, "ShopModelTap", kLockPicture, {-160, kModelTapAt}, kModelTapSize);
  // Alpha 0 hides the placeholder picture while the image stays in place as the button's touch
  // area.
  modelTap.gameObject().GetComponent<Image>()->SetColor({1, 1, 1, 0});

  // The four components sit together on one child without a picture of its own. All are added
  // before the first link is set, since each is the target of a link from another.
  GameObject& system = panel.gameObject().AddChild("SystemScript");
  auto& select = system.AddComponent<SelectShopItem>();
  auto& items = system.AddComponent<SetShopItem>();
  auto& records = system.AddComponent<GetCharacterData>();
  auto& mode = system.AddComponent<DressUpModeChange>();
  records.selectShopItem = &select;
  records.setShopItem = &items;
  items.modeChange = &mode;
  items.characterData = &records;

  // The category panel and its item lists.
  RectTransform& categories = RectTransform::CreateChild(panel.gameObject(), "ShopCategoryPanel");
  categories.sizeDelta = kReferenceSize;
  auto& lists = categories.gameObject().AddComponent<ItemListOpenAndClose>();
  items.item = &AddCellTemplate(categories);
  // One pass builds everything for a category: button, badge, list frame, undo button and caption.
  // For i = 5, the outfit, the button sits at 520 - 580 = -60, the press reports list 5, the cells
  // go to content slot 1, the undo button resets 1 and the badge becomes the menu's number 0.
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const Category& c = kCategories[i];
    Button& button = AddButton(categories, c.name, c.label, {kCategoryX, kCategoryTop - kCategoryStep * static_cast<float>(i)},
                               kCategorySize);
    button.gameObject().GetComponent<Image>()->SetColor(kCategoryColour);
    SetLabelSize(button, type::kNote);
    lists.list[i] = RectTransform::Find(button.gameObject());
    // Captured by value, like the pointer below, because the loop's locals no longer exist when
    // the button is pressed.
    const int number = static_cast<int>(i);
    ItemListOpenAndClose* open = &lists;
    button.onClick.AddListener(WhileAlive(open, [open, number] { open->OnClickListButton(number); }));
    GameObject& badge = AddBadge(*lists.list[i], {118, 40});
    lists.badgeObj[i] = &badge;
    // One badge object is entered twice under different numbers: the lists know it by list number,
    // the menu by the shop's order. The head badge is 0 there and 1 here.
    menu.badgeObj[static_cast<std::size_t>(kBadgeOfList[i])] = &badge;

    RectTransform& frame = AddFramedPanel(categories, std::string(c.name) + "List", kListAt, kListSize);
    frame.gameObject().GetComponent<Image>()->SetColor(kListColour);
    const ScrollList scroll = AddScrollList(frame, {20, 110});
    items.content[static_cast<std::size_t>(c.clothesType)] = &scroll.content;
    // Caption, camera button and undo button share one line at 860 / 2 - 56 = 374 above the
    // frame's centre. They cover x -480 to -120, -20 to 220 and 240 to 480, so a wider one would
    // run into its neighbour.
    Button& undo = AddButton(frame, std::string(c.name) + "Reset", "はずす", {360, kListSize.y / 2 - 56}, {240, 90});
    SelectShopItem* reset = &select;
    const int resetId = c.resetId;
    undo.onClick.AddListener(WhileAlive(reset, [reset, resetId] { reset->SelectReset(resetId); }));
    AddText(frame, std::string(c.name) + "Caption", c.label, {-300, kListSize.y / 2 - 56}, type::kBody, 360,
            TextAnchor::MiddleLeft, kInk);
    lists.scrollList[i] = &frame;
    // The rooms' list offers the camera's live picture as the room (background 0).
    if (c.clothesType == 0 && camera) {
      // Built for the room list alone, and only if the scene has a camera port; otherwise that
      // place in the line stays empty.
      Button& ar = AddButton(frame, "ARButton", "カメラ", {100, kListSize.y / 2 - 56}, {240, 90});
      camera->SetARButton(&ar);
      SetShopItem* shown = &items;
      // The camera handles the press first; the item buttons are set afterwards so that they
      // follow the state the press has left behind.
      ar.onClick.AddListener(WhileAlive(camera, [camera, shown] {
        camera->OnClickARButton();
        shown->SetItemButtonInteractable();
      }));
    }
  }

  // The foot bar: coins, total, the sets, the companion change, undo all and confirm.
  RectTransform& bar = AddFramedPanel(panel, "ShopFootBar", {0, -860}, {1060, 200});
  // A child of the category panel, not of the foot bar, so that it can join the lists' objects as
  // number 7. Its height is 520 - 116 * 7.2 = -315.2, a little lower than an eighth category
  // button would be, which sets it apart from the seven above.
  RectTransform& sets = RectTransform::CreateChild(categories.gameObject(), "ShopSetButtons");
  sets.anchoredPosition = {kCategoryX, kCategoryTop - kCategoryStep * 7.2f};
  sets.sizeDelta = {kCategorySize.x, 100};
  lists.list[7] = &sets;
  // Centred at -72 and 72 and 140 wide, the two buttons leave a gap of 4 between them.
  Button& main = AddButton(sets, "ShopSetMain", "メイン", {-72, 0}, {140, 90});
  Button& status = AddButton(sets, "ShopSetStatus", "サブ", {72, 0}, {140, 90});
  SetLabelSize(main, type::kFine);
  SetLabelSize(status, type::kFine);
  mode.mainDressUpButton = &main;
  mode.statusDressUpButton = &status;
  // The mode switches first, then the camera is told the set's number, and the selection changes
  // last, when both already stand on the new set. Keep this order the same in both handlers. The
  // set number is 0 here and 1 for the other button.
  main.onClick.AddListener(WhileAlive(&mode, [&mode, &select, camera] {
    mode.OnClickMain();
    if (camera) camera->SetDressUpState(0);
    select.ChangeDressUpMain();
  }));
  status.onClick.AddListener(WhileAlive(&mode, [&mode, &select, camera] {
    mode.OnClickStatus();
    if (camera) camera->SetDressUpState(1);
    select.ChangeDressUpStatus();
  }));
  // The coins over the total, inside the bar's frame.
  AddPicture(bar, "ShopCoinIcon", kCoinPicture, {-446, 40}, {56, 56}).raycastTarget = false;
  Text& coins = AddText(bar, "ShopCoin", "0", {-300, 40}, type::kBody, 200, TextAnchor::MiddleLeft, kInk);
  AddText(bar, "ShopTotalCaption", "合計", {-430, -40}, type::kSmall, 80, TextAnchor::MiddleLeft, kCaptionInk);
  Text& total = AddText(bar, "ShopTotal", "0", {-270, -40}, type::kBody, 160, TextAnchor::MiddleRight, kInk);
  AddText(bar, "ShopTotalUnit", "G", {-170, -40}, type::kSmall, 40, TextAnchor::MiddleLeft, kCaptionInk);
  Button& partner = AddButton(bar, "ShopCharaChange", "キャラ変更", {-20, 0}, {250, 130});
  Button& undoAll = AddButton(bar, "ShopResetAll", "元に戻す", {230, 0}, {230, 130});
  Button& decide = AddButton(bar, "ShopConfirm", "決定", {430, 0}, {170, 130});
  // Only these two labels are made smaller; the confirm button keeps the size that AddButton gives
  // it.
  for (Button* button : {&partner, &undoAll}) SetLabelSize(*button, type::kNote);
  decide.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  undoAll.onClick.AddListener(WhileAlive(&select, [&select] { select.OnClickOllResetButton(); }));
  decide.onClick.AddListener(WhileAlive(&select, [&select] { select.OnClickConfirmButton(); }));
  // Without a selector the button is still shown, but pressing it does nothing.
  if (selector)
    partner.onClick.AddListener(WhileAlive(selector, [selector] { selector->OpenSelectDialog("soakmate_select"); }));

  // The total and the coins are handed to the menu further down as well, so both components write
  // to the same two texts.
  select.totalPriceText = &total;
  select.coinText = &coins;
  select.characterData = &records;
  select.modeChange = &mode;
  select.setShopItem = &items;
  select.backGroundManager = backgrounds;
  select.shopBackGround = &room;
  select.modelController = home.model;
  select.arMode = camera;
  select.charaChange = selector;
  select.headerState = &home.header;
  mode.setShopItem = &items;
  mode.characterData = &records;
  mode.modelController = home.model;
  mode.charaChange = selector;
  mode.selectShopItem = &select;
  // The selector comes from the home screen and is not created here, so its links to the shop's
  // components are set from this side. The test is needed because these lines write through the
  // pointer, while the assignments above merely store it.
  if (selector) {
    selector->getCharacterData = &records;
    selector->setShopItem = &items;
    selector->selectShopItem = &select;
    selector->modeChange = &mode;
  }

  menu.modelController = home.model;
  menu.parentObj = &modelParent.gameObject();
  menu.getCharacterData = &records;
  menu.setShopItem = &items;
  menu.dressUpMode = &mode;
  menu.backGroundManager = backgrounds;
  menu.shopBackGround = &room;
  menu.selectShopItem = &select;
  menu.arMode = camera;
  menu.charaChange = selector;
  menu.coinText = &coins;
  menu.totalPriceText = &total;
  // A pointer to the menu itself is captured by value, so the handler does not depend on this
  // function's locals.
  ShopMenu* tapped = &menu;
  modelTap.onClick.AddListener(WhileAlive(tapped, [tapped] { tapped->OnClickModel(); }));

  // Has to follow the creation of all four components, since the purchase dialog keeps references
  // to each of them.
  AddShopDialogs(home.dialogs, select, items, records, mode, selector, home.model);
}

}  // namespace nk
