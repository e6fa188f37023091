// The parts every scene of the app is built from: the UI root, the scene-wide services,
// the menu manager and its transitions, and small widgets, so each scene builder only says
// what its scene holds.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Scene.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuTransitionSlideOutItems.h"

namespace nk::scenekit {

// A root canvas at the reference resolution, with the given sorting order.
RectTransform& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// The scene-change overlay, the dispatcher, the sound manager, the resources cache, the
// common loaders, the loading indicator and the step counter's wrapper. Only the first
// scene needs them: they outlive scene changes.
void CreateSceneServices(Scene& scene);
// A plain initializer so the scene change finds one.
void CreateInitializer(Scene& scene);
// The menu manager, with the "SlideOut" and "ContentFade" transitions under parent.
MenuManager& CreateMenuManager(Scene& scene, RectTransform& parent, std::string firstMenuName);
// A full-screen menu object under parent, registered with the manager.
template <class T, class... A>
T& AddMenu(MenuManager& manager, RectTransform& parent, std::string name, A&&... args) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  T& menu = rect.gameObject().AddComponent<T>(std::forward<A>(args)...);
  manager.menuList.push_back(&menu);
  return menu;
}
// A child of a menu that slides out in the given direction.
RectTransform& AddSlidingPanel(Menu& menu, std::string name, Vec2 position, Vec2 size,
                               SlideOutDirection direction = SlideOutDirection::Right);
Text& AddLabel(RectTransform& parent, std::string name, std::string text, Vec2 position, int fontSize = 48);
Button& AddButton(RectTransform& parent, std::string name, std::string label, Vec2 position, Vec2 size = {480, 140});

}  // namespace nk::scenekit
