// Driver commands of the bath: what the running bath holds, a wheel of the bath's time
// screens (and the plan's hour and minute wheels) turned to a value, and time that passes while the app is away (as when the phone
// lies beside the tub).
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "bath/BathCountdown.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/text/IntParse.h"
#include "ui/picker/InfTimeScrollController.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk {

void RegisterBathCommands(HeadlessDriver& driver) {
  driver.AddCommand("bath",
                    "bath: the running bath (style, set time, time left, pause, the time collected for the record)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      // Everything printed comes from the user record, and the time left is worked
                      // out against the engine's clock at this moment, so no bath screen has to be
                      // open.
                      Engine& engine = d.app().engine();
                      UserInformationRepository* user = RepositoryManager::UserOf(engine);
                      if (!user) return d.Fail("bath: no user record in this scene");
                      d.out() << fmt::format(
                          "bathing {} style {} set {} s left {:.1f} s{} record {} s\n", user->isBathing ? "yes" : "no",
                          static_cast<int>(user->bathStyle), user->saveTime,
                          BathCountdown::DeadlineOf(*user).Left(engine.clock()), user->isPause ? " paused" : "",
                          user->totalBathTime);
                    });
  driver.AddCommand(
      "wheel",
      "wheel NAME VALUE: turns the time wheel NAME (BathTimerMin, BathPlanBathHour, ...) to VALUE, a value it shows",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() != 2) return d.Fail("wheel: give the wheel's name and a value");
        GameObject* object = d.app().engine().scenes().Find(args[0]);
        const auto value = ParseInt32(args[1]);
        // A name may belong to either of two wheel types. This one is tried first and takes a row
        // number: with a templateCount of 4 it accepts 0 to 3.
        if (auto* rows = object ? object->GetComponent<LimTimeScrollController>() : nullptr) {
          if (!value || *value < 0 || *value >= rows->templateCount)
            return d.Fail(fmt::format("wheel: a row of 0 to {}", rows->templateCount - 1));
          rows->SetTime(*value);
          d.StepFrames(2);
          // The value is read back from the wheel instead of echoing the argument, so the output
          // shows where the wheel stands.
          d.out() << fmt::format("{} {:02}\n", args[0], rows->GetTime());
          return;
        }
        auto* wheel = object ? object->GetComponent<InfTimeScrollController>() : nullptr;
        // An unknown object name and an object without either wheel type both end here.
        if (!wheel) return d.Fail("wheel: no shown wheel named '" + args[0] + "'");
        // The values a mode shows are steps of 1 or 5 from 0; the wheel is set by the item.
        const bool fives = wheel->timeMinutes == TimeMinutes::twelve_multi_five ||
                           wheel->timeMinutes == TimeMinutes::six_multi_five;
        const int step = fives ? 5 : 1;
        // The mode's numeric value is used as its number of items. A mode of value 12 in steps of
        // 5 would run from 0 to 11 * 5 = 55.
        const int last = (static_cast<int>(wheel->timeMinutes) - 1) * step;
        if (!value || *value < 0 || *value > last || *value % step != 0)
          return d.Fail(fmt::format("wheel: a value of 0 to {} in steps of {}", last, step));
        // SetTime takes the item's index while itemCnt is compared with the value itself: for 35
        // in steps of 5, item 7 is set and the loop waits for 35.
        wheel->SetTime(*value / step);
        // The wheel gets up to 30 frames to arrive. Running out of them is not reported as a
        // failure; the printed itemCnt tells where it stopped.
        for (int frame = 0; frame < 30 && wheel->itemCnt != *value; ++frame) d.StepFrames(1);
        d.StepFrames(1);
        d.out() << fmt::format("{} {:02}\n", args[0], wheel->itemCnt);
      });
  driver.AddCommand(
      "away",
      "away SECONDS: the app goes to the background (the notifications waiting then are printed), the device's "
      "clock moves on SECONDS, and it comes back",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        Engine& engine = d.app().engine();
        // Time can be moved by hand only on a ManualClock; with any other clock the cast gives
        // null and the command is refused.
        auto* clock = dynamic_cast<ManualClock*>(&engine.clock());
        const auto seconds = args.size() == 1 ? ParseInt32(args[0]) : std::nullopt;
        if (!clock) return d.Fail("away: the window runs on the real clock");
        if (!seconds || *seconds < 0) return d.Fail("away: give whole seconds");
        // Focus goes before the pause, and the return undoes them in reverse order.
        engine.SetFocused(false);
        engine.SetPaused(true);
        // This has to stand between the pause and the clock's advance, so that the list shows what
        // was waiting when the app went away.
        d.Execute("notifications");
        // No frame is stepped here while the app is away, so code that runs on the return meets
        // the whole gap at once, for example 90 seconds in one jump.
        clock->Advance(*seconds);
        engine.SetPaused(false);
        engine.SetFocused(true);
      });
}

}  // namespace nk
