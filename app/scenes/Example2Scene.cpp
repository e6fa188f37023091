#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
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
  RectTransform& view = scenekit::AddScrollView(parent, "ScrollSample").viewport;
  view.anchoredPosition = position;
  view.sizeDelta = {900, 400};
  view.gameObject().AddComponent<Image>().SetColor(Color(0.9f, 0.93f, 1));

  // The row template, kept hidden beside the content.
  RectTransform& row = RectTransform::CreateChild(view.gameObject(), "ScrollSampleView");
  row.anchorMin = {0, 1};
  row.anchorMax = {1, 1};
  row.sizeDelta = {0, 100};
  row.gameObject().SetActive(false);
  auto& rowView = row.gameObject().AddComponent<ScrollSampleView>();
  Text& index = scenekit::AddLabel(row, "Index", "", {-330, 0}, 40);
  index.rectTransform().sizeDelta = {160, 90};
  Text& name = scenekit::AddLabel(row, "Name", "", {90, 0}, 40);
  name.rectTransform().sizeDelta = {640, 90};
  for (Text* label : {&index, &name}) {
    label->SetColor(Color(0.15f, 0.2f, 0.35f));
    label->raycastTarget = false;  // the view takes the drag
  }
  rowView.indexText = &index;
  rowView.nameText = &name;

  auto& list = view.gameObject().AddComponent<UIScrollContent>();
  list.objectTemplate = &row.gameObject();
  list.viewHeight = 100;
  view.gameObject().AddComponent<ScrollSample>();
}

}  // namespace

// The framework's demo: two menus that slide into each other through their menu buttons,
// each over its own tint of the backdrop, a recycled list on MenuBlue, and two dialogs that
// MenuRed opens.
void BuildExample2Scene(App& /*app*/, Scene& scene) {
  scenekit::CreateInitializer(scene);
  const Color blueTint(0.25f, 0.45f, 0.85f), redTint(0.85f, 0.3f, 0.3f);
  RectTransform& canvas = scenekit::CreateScreen(scene, scenekit::kDemoBackdropPicture, blueTint);
  scenekit::AddBackground(canvas, "BackgroundRed", scenekit::kDemoBackdropPicture, redTint);
  MenuManager& manager = scenekit::CreateMenuManager(scene, canvas, "MenuBlue");

  auto build = [&](Menu& menu, const char* title, Vec2 titleFrom) -> RectTransform& {
    RectTransform& header = scenekit::AddSlidingPanel(menu, "Header", titleFrom, {1080, 240}, SlideOutDirection::Up);
    scenekit::AddLabel(header, "Title", title, {0, 0}, 80).SetColor(Color::White());
    return scenekit::AddSlidingPanel(menu, "Body", {0, -200}, {1080, 1200}, SlideOutDirection::Right);
  };
  auto& blue = scenekit::AddMenu<MenuBlue>(manager, canvas, "MenuBlue");
  RectTransform& blueBody = build(blue, "MenuBlue", {0, 780});
  auto& toRed = scenekit::AddButton(blueBody, "ButtonToRed", "赤へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toRed.menu = "MenuRed";
  toRed.transition = "SlideOut";
  scenekit::AddButton(blueBody, "ButtonReload", "もう一度読み込む", {0, -50});
  AddScrollSample(blueBody, {0, -360});

  auto& red = scenekit::AddMenu<MenuRed>(manager, canvas, "MenuRed");
  red.SetBackground("BackgroundRed");
  RectTransform& redBody = build(red, "MenuRed", {0, 780});
  auto& toBlue = scenekit::AddButton(redBody, "ButtonToBlue", "青へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toBlue.menu = "MenuBlue";
  toBlue.transition = "SlideOut";
  scenekit::AddButton(redBody, "ButtonDialog1", "ダイアログ1", {0, -50});
  scenekit::AddButton(redBody, "ButtonDialog2", "ダイアログ2", {0, -300});

  UIDialogManager& dialogs = scenekit::CreateDialogManager(scene);
  auto& first = scenekit::AddDialog<Dialog_1>(dialogs, "BasicDialog1", {scenekit::kDialogWidth, 600});
  scenekit::AddDialogText(first, "Title", "BasicDialog1", {0, 200}, {scenekit::kDialogTextWidth, 80}, 48);
  scenekit::AddDialogText(first, "Message", "OKで閉じます。もう一度で開き直します。", {0, 40}, {scenekit::kDialogTextWidth, 200});
  scenekit::AddDialogButton(first, "BasicDialog1OK", "OK", {-210, -200}, [&first] { first.OnButtonOK(); });
  scenekit::AddDialogButton(first, "BasicDialog1OneMore", "もう一度", {210, -200}, [&first] { first.OnButtonOneMore(); });

  auto& second = scenekit::AddDialog<Dialog_2>(dialogs, "BasicDialog2", {scenekit::kDialogWidth, 600});
  second.title = &scenekit::AddDialogText(second, "Title", "", {0, 200}, {scenekit::kDialogTextWidth, 80}, 48);
  second.message = &scenekit::AddDialogText(second, "Message", "", {0, 40}, {scenekit::kDialogTextWidth, 200});
  scenekit::AddDialogButton(second, "BasicDialog2OK", "OK", {-210, -200}, [&second] { second.OnButtonOK(); });
  // A close button closes the top dialog by itself.
  RectTransform& close = RectTransform::CreateChild(second.gameObject(), "BasicDialog2Close");
  close.anchoredPosition = {210, -200};
  close.sizeDelta = {360, 120};
  Image& closeImage = close.gameObject().AddComponent<Image>();
  closeImage.SetColor(Color(0.85f, 0.9f, 1, 1));
  scenekit::SetPicture(closeImage, scenekit::kButtonPicture);
  close.gameObject().AddComponent<UIDialogCloseButton>();
  Text& closeLabel = scenekit::AddLabel(close, "Text", "閉じる", {0, 0}, 44);
  closeLabel.raycastTarget = false;
  closeLabel.SetColor(Color(0.2f, 0.2f, 0.25f, 1));
}

}  // namespace nk
