// Driver command of the sleep screens: what the chain shows and plays (the current menu,
// the overlay, whether an alarm is set, the bedtime talk's state, the breath and its count
// towards lights-off, the music), so that a night can be walked through headless.
#include <fmt/format.h>

#include <ostream>
#include <string>

#include "alarm_sleep/SleepModeManager.h"
#include "alarm_sleep/SleepSupportManager.h"
#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Graphic.h"
#include "platform/core/Scene.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

void PrintSleep(HeadlessDriver& d) {
  Scene& scene = d.app().engine().scenes().active();
  MenuManager* menus = MenuManager::InScene(d.app().engine());
  const auto* mode = menus ? menus->Find<SleepModeManager>() : nullptr;
  const auto* support = menus ? menus->Find<SleepSupportManager>() : nullptr;
  if (!mode || !support) return d.Fail("sleep: no sleep screens in this scene");
  const Menu* current = menus->CurrentMenu();
  float overlay = 0;
  if (GameObject* dim = scene.Find("SleepOverlay", Inactive::Include))
    if (const Graphic* g = dim->GetComponent<Graphic>()) overlay = g->color().a;
  const SoundManager* sound = SoundManager::InScene(d.app().engine());
  d.out() << fmt::format("sleep: menu {}  overlay {:.2f}  alarm set {}  music {} at {:.2f}\n",
                         current ? current->gameObject().name() : "-", overlay, mode->isAlarm ? "yes" : "no",
                         sound && sound->IsPlayingBgm() ? "playing" : "stopped", sound ? sound->bgmVolume() : 0.0f);
  d.out() << fmt::format("  breath {}  {:.1f} s of {:.0f}  sound {}  talks left in the bag {}\n",
                         support->isSleepBreath ? "on" : "off", support->breathTime,
                         SleepSupportManager::kBreathSeconds, support->breathpath.empty() ? "-" : support->breathpath,
                         support->sleepVoiceNum.size());
}

}  // namespace

void RegisterSleepCommands(HeadlessDriver& driver) {
  driver.AddCommand("sleep",
                    "sleep: the sleep screens' state (menu, overlay, alarm set, breath and its count to lights-off, "
                    "music)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) { PrintSleep(d); });
}

}  // namespace nk
