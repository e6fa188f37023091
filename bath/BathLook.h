// What the bath's screen builders share: the companion's parts every bath screen links, a
// screen made under its menu name with them, a tap tied to the life of its screen, the
// framed subtitle box.
#pragma once

#include <string>

#include "bath/BathMenu.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "title_home/home/HomeScreenParts.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"
#include "ui/menu/MenuManager.h"

namespace nk::bathkit {

struct Links {
  MenuModelController* model;
  TalkBoxPort* talk;
};

// The companion's model and the scene's talk box.
Links LinksOf(const HomeScreenParts& home);

template <class M>
M& MakeMenu(const HomeScreenParts& home, const Links& links) {
  auto& menu = kit::AddMenu<M>(home.menus, home.screen, std::string(M::kMenuName));
  menu.modelController = links.model;
  menu.talkManager = links.talk;
  return menu;
}

template <class F>
void OnTap(Button& button, const LifeTracked* owner, F fn) {
  button.onClick.AddListener(WhileAlive(owner, std::move(fn)));
}

Text& AddSubtitle(RectTransform& panel, const std::string& name, std::string text, float y, float x = 230);

}  // namespace nk::bathkit
