// Driver commands of the scene spine: change scene, switch menu, print where the app is.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void RegisterSpineCommands(HeadlessDriver& driver) {
  driver.AddCommand("goto", "goto SCENE: changes scene through the overlay", [](HeadlessDriver& d, const auto& args) {
    if (args.empty()) return d.Fail("goto: give a scene name");
    SceneTransition* transition = SceneTransition::InScene(d.app().engine());
    if (!transition) return d.Fail("goto: no scene transition in this app");
    // The command does not wait for the change: it proceeds in the frames run afterwards, and
    // "where" adds "(changing scene)" while it lasts.
    transition->To(args[0]);
  });
  driver.AddCommand("menu", "menu NAME [TRANSITION] [force]: switches the scene's menu",
                    [](HeadlessDriver& d, const auto& args) {
                      if (args.empty()) return d.Fail("menu: give a menu name");
                      MenuManager* menus = MenuManager::InScene(d.app().engine());
                      if (!menus) return d.Fail("menu: this scene has no menu manager");
                      // The places are fixed, so "force" counts only as the third word and needs a
                      // transition before it. In "menu NAME force" it would be taken as the
                      // transition's name.
                      const bool force = args.size() > 2 && args[2] == "force";
                      // A transition that was not given is passed on as an empty string. As with
                      // "goto", no frames are run here; "where" shows "(switching)" until the
                      // menus have changed.
                      menus->Transition(args[0], args.size() > 1 ? args[1] : std::string(), nullptr,
                                        force ? ForceLoad::Yes : ForceLoad::No);
                    });
  driver.AddCommand("where", "where: prints the scene, the current menu and whether a change runs",
                    [](HeadlessDriver& d, const auto&) {
                      // Menu manager and transition are both optional here: a scene without them
                      // prints "-" for the menu and no marks, rather than failing.
                      MenuManager* menus = MenuManager::InScene(d.app().engine());
                      Menu* current = menus ? menus->CurrentMenu() : nullptr;
                      SceneTransition* transition = SceneTransition::InScene(d.app().engine());
                      d.out() << fmt::format("scene: {}  menu: {}{}{}\n", d.app().engine().scenes().active().name(),
                                             current ? current->gameObject().name() : "-",
                                             menus && menus->isTransitioning ? "  (switching)" : "",
                                             transition && transition->changing() ? "  (changing scene)" : "");
                    });
}

}  // namespace nk
