#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "platform/canvas/Image.h"
#include "ui/demo/Dialog_1.h"
#include "ui/demo/Dialog_2.h"
#include "ui/demo/MenuBlue.h"
#include "ui/demo/MenuRed.h"
#include "ui/dialog/UIDialogCloseButton.h"
#include "ui/menu/UIMenuButton.h"

namespace nk {

// The framework's demo: two menus that slide into each other through their menu buttons,
// and two dialogs that MenuRed opens.
void BuildExample2Scene(App& /*app*/, Scene& scene) {
  scenekit::CreateInitializer(scene);
  RectTransform& canvas = scenekit::CreateCanvas(scene, "Canvas");
  MenuManager& manager = scenekit::CreateMenuManager(scene, canvas, "MenuBlue");

  auto build = [&](Menu& menu, Color colour, const char* title, Vec2 titleFrom) -> RectTransform& {
    RectTransform& backdrop = scenekit::AddSlidingPanel(menu, "Backdrop", {0, 0}, {1080, 1920}, SlideOutDirection::Left);
    backdrop.gameObject().AddComponent<Image>().SetColor(colour);
    RectTransform& header = scenekit::AddSlidingPanel(menu, "Header", titleFrom, {1080, 240}, SlideOutDirection::Up);
    scenekit::AddLabel(header, "Title", title, {0, 0}, 80).SetColor(Color::White());
    return scenekit::AddSlidingPanel(menu, "Body", {0, -200}, {1080, 1200}, SlideOutDirection::Right);
  };
  auto& blue = scenekit::AddMenu<MenuBlue>(manager, canvas, "MenuBlue");
  RectTransform& blueBody = build(blue, Color(0.25f, 0.45f, 0.85f), "MenuBlue", {0, 780});
  auto& toRed = scenekit::AddButton(blueBody, "ButtonToRed", "赤へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toRed.menu = "MenuRed";
  toRed.transition = "SlideOut";
  scenekit::AddButton(blueBody, "ButtonReload", "もう一度読み込む", {0, -50});

  auto& red = scenekit::AddMenu<MenuRed>(manager, canvas, "MenuRed");
  RectTransform& redBody = build(red, Color(0.85f, 0.3f, 0.3f), "MenuRed", {0, 780});
  auto& toBlue = scenekit::AddButton(redBody, "ButtonToBlue", "青へ", {0, 200}).gameObject().AddComponent<UIMenuButton>();
  toBlue.menu = "MenuBlue";
  toBlue.transition = "SlideOut";
  scenekit::AddButton(redBody, "ButtonDialog1", "ダイアログ1", {0, -50});
  scenekit::AddButton(redBody, "ButtonDialog2", "ダイアログ2", {0, -300});

  UIDialogManager& dialogs = scenekit::CreateDialogManager(scene);
  auto& first = scenekit::AddDialog<Dialog_1>(dialogs, "BasicDialog1", {900, 600});
  scenekit::AddDialogText(first, "Title", "BasicDialog1", {0, 200}, {820, 80}, 48);
  scenekit::AddDialogText(first, "Message", "OKで閉じます。もう一度で開き直します。", {0, 40}, {820, 200});
  scenekit::AddDialogButton(first, "BasicDialog1OK", "OK", {-210, -200}, [&first] { first.OnButtonOK(); });
  scenekit::AddDialogButton(first, "BasicDialog1OneMore", "もう一度", {210, -200}, [&first] { first.OnButtonOneMore(); });

  auto& second = scenekit::AddDialog<Dialog_2>(dialogs, "BasicDialog2", {900, 600});
  second.title = &scenekit::AddDialogText(second, "Title", "", {0, 200}, {820, 80}, 48);
  second.message = &scenekit::AddDialogText(second, "Message", "", {0, 40}, {820, 200});
  scenekit::AddDialogButton(second, "BasicDialog2OK", "OK", {-210, -200}, [&second] { second.OnButtonOK(); });
  // A close button closes the top dialog by itself.
  RectTransform& close = RectTransform::CreateChild(second.gameObject(), "BasicDialog2Close");
  close.anchoredPosition = {210, -200};
  close.sizeDelta = {360, 120};
  close.gameObject().AddComponent<Image>().SetColor(Color(0.85f, 0.9f, 1, 1));
  close.gameObject().AddComponent<UIDialogCloseButton>();
  Text& closeLabel = scenekit::AddLabel(close, "Text", "閉じる", {0, 0}, 44);
  closeLabel.raycastTarget = false;
  closeLabel.SetColor(Color(0.2f, 0.2f, 0.25f, 1));
}

}  // namespace nk
