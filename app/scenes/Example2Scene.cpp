#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "platform/canvas/Image.h"
#include "ui/demo/MenuBlue.h"
#include "ui/demo/MenuRed.h"
#include "ui/menu/UIMenuButton.h"

namespace nk {

// The framework's demo: two menus that slide into each other through their menu buttons.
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
}

}  // namespace nk
