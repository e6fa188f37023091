/*
 * Assembles a demo scene by creating objects and setting the names and pointers that connect them.
 * The screen, its second backdrop and the menu manager come first, because both menus are added to
 * that manager and canvas. One shared lambda gives each menu its header and body, and the returned
 * body then takes the buttons and, on the blue menu, the list. Menu buttons lead to their target
 * by name string, while dialog buttons call the dialog they hold.
 */
#include "app/scenes/SceneBuilders.h"
#include "ui/kit/SceneKit.h"
#include "platform/canvas/Image.h"
#include "ui/demo/Dialog_1.h"
#include "ui/demo/Dialog_2.h"
#include "ui/demo/MenuBlue.h"
#include "ui/demo/MenuRed.h"
#include "ui/demo/ScrollSample.h"
#include "ui/demo/ScrollSampleView.h"
#include "ui/dialog/UIDialogCloseButton.h"
#include "ui/list/UIScrollContent.h"
#include "ui/menu/UIMenuButton.h"

namespace nk {
namespace {

// The recycled list's demo: a view of four rows over the fifty rows of ScrollSample.
void AddScrollSample(RectTransform& parent, Vec2 position) {
  // The kit's result is a temporary, but viewport is a reference inside it, so view stays valid
  // after this statement.
  RectTransform& view = kit::AddScrollView(parent, "ScrollSample").viewport;
  view.anchoredPosition = position;
  view.sizeDelta = {900, 400};
  view.gameObject().AddComponent<Image>().SetColor(Color(0.9f, 0.93f, 1));

  // The row template, kept hidden beside the content.
  RectTransform& row = RectTransform::CreateChild(view.gameObject(), "ScrollSampleView");
  // Both anchors lie on the parent's top edge, one in each corner, so a sizeDelta width of 0 means
  // the parent's full width while the height stays a fixed 100.
  row.anchorMin = {0, 1};
  row.anchorMax = {1, 1};
  row.sizeDelta = {0, 100};
  row.gameObject().SetActive(false);
  auto& rowView = row.gameObject().AddComponent<ScrollSampleView>();
  // With centred pivots the index covers x from -410 to -250 and the name from -230 to 410, which
  // leaves 20 between them.
  Text& index = kit::AddLabel(row, "Index", "", {-330, 0}, kit::type::kBody);
  index.rectTransform().sizeDelta = {160, 90};
  Text& name = kit::AddLabel(row, "Name", "", {90, 0}, kit::type::kBody);
  name.rectTransform().sizeDelta = {640, 90};
  for (Text* label : {&index, &name}) {
    label->SetColor(Color(0.15f, 0.2f, 0.35f));
    label->raycastTarget = false;  // the view takes the drag
  }
  rowView.indexText = &index;
  rowView.nameText = &name;

  auto& list = view.gameObject().AddComponent<UIScrollContent>();
  list.objectTemplate = &row.gameObject();
  // Must match the row template's height; the 400-tall view then holds 400 / 100 = 4 rows.
  list.viewHeight = 100;
  view.gameObject().AddComponent<ScrollSample>();
}

}  // namespace

// The framework's demo: two menus that slide into each other through their menu buttons,
// each over its own tint of the backdrop, a recycled list on MenuBlue, and two dialogs that
// MenuRed opens.
void BuildExample2Scene(Scene& scene) {
  kit::CreateInitializer(scene);
  const Color blueTint(0.25f, 0.45f, 0.85f), redTint(0.85f, 0.3f, 0.3f);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kDemoBackdropPicture, blueTint);
  // red.SetBackground below refers to this backdrop by name, so the two strings must stay equal.
  kit::AddBackground(canvas, "BackgroundRed", kit::kDemoBackdropPicture, redTint);
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, "MenuBlue");

  auto build = [&](Menu& menu, const char* title, Vec2 titleFrom) -> RectTransform& {
    RectTransform& header = kit::AddSlidingPanel(menu, "Header", titleFrom, {1080, 240}, SlideOutDirection::Up);
    kit::AddLabel(header, "Title", title, {0, 0}, kit::type::kDisplay).SetColor(Color::White());
    return kit::AddSlidingPanel(menu, "Body", {0, -200}, {1080, 1200}, SlideOutDirection::Right);
  };
  auto& blue = kit::AddMenu<MenuBlue>(manager, canvas, "MenuBlue");
  RectTransform& blueBody = build(blue, "MenuBlue", {0, 780});
  auto& toRed = kit::AddButton(blueBody, "ButtonToRed", "赤へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toRed.menu = "MenuRed";
  toRed.transition = "SlideOut";
  kit::AddButton(blueBody, "ButtonReload", "もう一度読み込む", {0, -50});
  // Centred 360 below the body's middle, the 400-tall list covers y from -560 to -160, which ends
  // 40 above the body's lower edge at -600.
  AddScrollSample(blueBody, {0, -360});

  auto& red = kit::AddMenu<MenuRed>(manager, canvas, "MenuRed");
  red.SetBackground("BackgroundRed");
  RectTransform& redBody = build(red, "MenuRed", {0, 780});
  auto& toBlue = kit::AddButton(redBody, "ButtonToBlue", "青へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toBlue.menu = "MenuBlue";
  toBlue.transition = "SlideOut";
  kit::AddButton(redBody, "ButtonDialog1", "ダイアログ1", {0, -50});
  kit::AddButton(redBody, "ButtonDialog2", "ダイアログ2", {0, -300});

  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  auto& first = kit::AddDialog<Dialog_1>(dialogs, "BasicDialog1", {kit::kDialogWidth, 600});
  kit::AddDialogText(first, "Title", "BasicDialog1", {0, 200}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  kit::AddDialogText(first, "Message", "OKで閉じます。もう一度で開き直します。", {0, 40}, {kit::kDialogTextWidth, 200});
  // first is itself a reference, so the capture refers to the dialog object and not to a local of
  // this builder; it stays valid after the return for as long as the dialog lives.
  kit::AddDialogButton(first, "BasicDialog1OK", "OK", {-210, -200}, [&first] { first.OnButtonOK(); });
  kit::AddDialogButton(first, "BasicDialog1OneMore", "もう一度", {210, -200}, [&first] { first.OnButtonOneMore(); });

  auto& second = kit::AddDialog<Dialog_2>(dialogs, "BasicDialog2", {kit::kDialogWidth, 600});
  // The first dialog's texts are fixed here; these two start empty, and the dialog keeps their
  // pointers so that it can fill them.
  second.title = &kit::AddDialogText(second, "Title", "", {0, 200}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  second.message = &kit::AddDialogText(second, "Message", "", {0, 40}, {kit::kDialogTextWidth, 200});
  kit::AddDialogButton(second, "BasicDialog2OK", "OK", {-210, -200}, [&second] { second.OnButtonOK(); });
  // A close button closes the top dialog by itself.
  RectTransform& close = RectTransform::CreateChild(second.gameObject(), "BasicDialog2Close");
  close.anchoredPosition = {210, -200};
  close.sizeDelta = {360, 120};
  Image& closeImage = close.gameObject().AddComponent<Image>();
  closeImage.SetColor(Color(0.85f, 0.9f, 1, 1));
  kit::SetPicture(closeImage, kit::kButtonPicture);
  close.gameObject().AddComponent<UIDialogCloseButton>();
  Text& closeLabel = kit::AddLabel(close, "Text", "閉じる", {0, 0}, kit::type::kLabel);
  closeLabel.raycastTarget = false;
  closeLabel.SetColor(Color(0.2f, 0.2f, 0.25f, 1));
}

}  // namespace nk
