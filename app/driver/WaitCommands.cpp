// The driver's wait for what depends on real time (a server, a download): runs frames until
// a scene, a menu, a dialog or an object is there.
#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/common/LoadIndicator.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

constexpr double kDefaultSeconds = 10;

std::function<bool()> ConditionOf(HeadlessDriver& d, const std::string& kind, const std::string& name) {
  Engine& engine = d.app().engine();
  std::function<bool()> holds;
  if (kind == "scene") {
    holds = [&engine, name] { return engine.scenes().active().name() == name; };
  } else if (kind == "menu") {
    holds = [&engine, name] {
      const MenuManager* menus = MenuManager::InScene(engine);
      return menus && !menus->isTransitioning && menus->CurrentMenu() &&
             menus->CurrentMenu()->gameObject().name() == name;
    };
  } else if (kind == "dialog") {
    holds = [&engine, name] {
      const UIDialogManager* dialogs = UIDialogManager::InScene(engine);
      if (!dialogs) return false;
      const UIDialog* front = dialogs->FrontDialog();
      return front && front->gameObject().name() == name;
    };
  } else if (kind == "active") {
    holds = [&engine, name] { return engine.scenes().Find(name) != nullptr; };
  } else {
    return nullptr;
  }
  // What the scene being left still shows does not count.
  return [&engine, holds] {
    const SceneTransition* transition = SceneTransition::InScene(engine);
    return !(transition && transition->changing()) && holds();
  };
}

}  // namespace

void RegisterWaitCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "until",
      "until scene|menu|dialog|active NAME [SECONDS]: runs frames until the scene is shown, the menu is "
      "current, the dialog is open in front or the object is active; fails after SECONDS of real time (10)",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() < 2) return d.Fail("until: give what to wait for and its name");
        double seconds = kDefaultSeconds;
        if (args.size() > 2 && (!ParseNumber(args[2], seconds) || !(seconds > 0)))
          return d.Fail("until: the time-out must be a positive number of seconds");
        const auto reached = ConditionOf(d, args[0], args[1]);
        if (!reached) return d.Fail("until: wait for a scene, a menu, a dialog or an active object, not '" + args[0] + "'");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!reached()) {
          if (std::chrono::steady_clock::now() >= deadline)
            return d.Fail(fmt::format("until: {} {} not reached within {} s", args[0], args[1], seconds));
          d.StepFrames(1);
          // While the app waits for a server, its answer comes from other threads: give them
          // the core. Other frames run at once (a frame already waits for the workers).
          const LoadIndicator* indicator = LoadIndicator::InScene(d.app().engine());
          if (indicator && indicator->showCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        d.out() << fmt::format("until {} {}: reached\n", args[0], args[1]);
      });
}

}  // namespace nk
