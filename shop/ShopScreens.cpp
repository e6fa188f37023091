/*
 * Builds the purchase history menu and the companion selection dialog from the shared kit pieces.
 * Each function creates the visible objects and enters them in the component that runs the screen,
 * so the data and the reactions to presses lie with those components. The history gets a single
 * pattern row and a hidden note for an empty list. The dialog fills the arrays of a CharaChange
 * that must already exist, and a small helper component keeps the ring around the chosen face in
 * step with its button.
 */
#include "shop/ShopScreens.h"

#include <string>

#include "foundation/master/Localize.h"
#include "platform/canvas/Selectable.h"
#include "shop/BuyHistoryListControl.h"
#include "shop/BuyHistoryMenuManager.h"
#include "shop/CharaChange.h"
#include "shop/CharaSelectDialog.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kChosenRingPicture{"Sprite/Home/select_ring", {}};

// The selector shows its chosen companion as the one button that cannot be pressed; this
// ring behind that face makes the choice visible.
class ChosenMark final : public Component {
 public:
  Ref<Selectable> button;
  Ref<GameObject> mark;

 protected:
  // Reads the button's state on every update, so whoever locks or frees the button need not know
  // about the ring. If either reference is empty, nothing happens.
  void Update() override {
    if (button && mark) mark->SetActive(!button->interactable());
  }
};

}  // namespace

void AddBuyHistoryScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<BuyHistoryMenuManager>(home.menus, home.screen, "BuyHistoryMenu");
  menu._menuModelController = home.model;
  RectTransform& panel = AddScreenPanel(menu);
  FramedList page = AddFramedList(panel, "BuyHistoryList", {0, -152}, {1020, 1480});
  menu._contect = &page.list.content;

  // A purchase: the item's name, the date below it, the coins paid at the right.
  const ListRow row = AddListRowTemplate(page.list, "BuyHistoryRow", 170, {"ItemName", {-60, 26}, type::kBody, 720},
                                         {"BuyDate", {-60, -40}, type::kSmall, 720}, RowTouch::Inert);
  // Sits on the pattern row itself and refers to the texts inside it.
  auto& control = row.rect.gameObject().AddComponent<BuyHistoryListControl>();
  control._buyItemName = &row.title;
  control._buyHistoryDate = &row.detail;
  AddPicture(row.rect, "Coin", kCoinPicture, {300, 26}, {56, 56}).raycastTarget = false;
  control._buyItemCost = &AddText(row.rect, "Price", "", {390, 26}, type::kBody, 120, TextAnchor::MiddleRight, kInk);
  menu._buyItemBox = &row.rect.gameObject();
  Text& empty = AddText(page.card, "BuyHistoryEmpty", std::string(BuyHistoryMenuManager::kEmptyText), {0, 120}, type::kBody,
                        860, TextAnchor::MiddleCenter, kInk);
  empty.SetPhrases(true);
  empty.rectTransform().sizeDelta.y = 160;
  // Hidden from the start; the menu gets the object below and can show it when there is nothing to
  // list.
  empty.gameObject().SetActive(false);
  menu._emptyNote = &empty.gameObject();
}

// The selector's dialog: the five companions by face with their levels, the decide and the
// close button.
void AddCharaSelectDialog(UIDialogManager& dialogs, CharaChange& selector) {
  auto& dialog = AddDialog<CharaSelectDialog>(dialogs, std::string(CharaSelectDialog::kDialogName),
                                                        {kDialogWidth, 900});
  dialog.charaChange = &selector;
  Text& title = AddDialogText(dialog, "CharaSelectTitle", "", {0, 360}, {kDialogTextWidth, 90}, type::kTitle);
  dialog.localize_header = &title.gameObject().AddComponent<Localize>();
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  for (int i = 0; i < CharaChange::SELECT_CHARA_MAX; ++i) {
    // Three faces stand above at x -260, 0 and 260, the other two below at -130 and 130, centred
    // under the gaps.
    const Vec2 at{i < 3 ? -260.0f + 260.0f * static_cast<float>(i) : -130.0f + 260.0f * static_cast<float>(i - 3),
                  i < 3 ? 150.0f : -130.0f};
    const std::string face = "Sprite/Talk/face_0" + std::to_string(i + 1);
    // Created before the button so that it lies behind the face; 232 against 190 leaves a rim of
    // 21 on each side.
    Image& ring = AddPicture(rect, "CharaSelectChosen" + std::to_string(i + 1), kChosenRingPicture,
                                       at, {232, 232});
    ring.raycastTarget = false;
    // The picture holds a bare pointer into the string face, which is gone after this pass, so the
    // path has to be used up within the call.
    Button& button = AddIconButton(rect, "CharaSelect" + std::to_string(i + 1), Picture{face.c_str(), {}}, at,
                                             {190, 190});
    auto& chosenMark = button.gameObject().AddComponent<ChosenMark>();
    chosenMark.button = &button;
    chosenMark.mark = &ring.gameObject();
    CharaChange* chosen = &selector;
    // Companion ids start at 1, the selector's arrays at 0: the third face reports 3 but is stored
    // at index 2.
    const int id = i + 1;
    button.onClick.AddListener(WhileAlive(chosen, [chosen, id] { chosen->OnClickSelectButton(id); }));
    selector.selectButton[static_cast<std::size_t>(i)] = &button;
    Text& level = AddText(rect, "CharaSelectLevel" + std::to_string(id), "1", {at.x, at.y - 118}, type::kSmall, 200,
                                    TextAnchor::MiddleCenter, kInk);
    selector.intimacyText[static_cast<std::size_t>(i)] = &level;
    selector.scenarioBadge[static_cast<std::size_t>(i)] = &AddBadge(*RectTransform::Find(button.gameObject()), {70, 70});
  }
  CharaChange* decide = &selector;
  // Deciding goes to the selector, closing to the dialog itself, so the two ways out stay
  // separate.
  AddDialogButton(dialog, "CharaSelectDecide", "決定", {-190, -340}, [decide] { decide->OnClickSelectClose(); });
  CharaSelectDialog* close = &dialog;
  AddDialogButton(dialog, "CharaSelectClose", "とじる", {190, -340}, [close] { close->OnButtonClose(); });
}

}  // namespace nk
