// Driver commands of the device plug-ins: the step counter, the clipboard and the
// notification schedule.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/device/StepManager.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopNotificationBridge.h"
#include "platform/device/NotificationBridge.h"
#include "platform/device/StepSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/IntParse.h"
#include "platform/text/Utf16.h"

namespace nk {

// The handlers capture nothing and reach the engine through the driver on every run, so nothing
// found in an earlier scene is kept.
void RegisterDeviceCommands(HeadlessDriver& driver) {
  driver.AddCommand("steps", "steps [TOTAL]: sets the simulated step counter's total, asks for the count, prints it",
                    [](HeadlessDriver& d, const auto& args) {
                      StepManager* manager = StepManager::InScene(d.app().engine());
                      if (!manager) return d.Fail("steps: no StepManager in this scene");
                      // The total is optional: without it the command works with any step source.
                      // With it, both checks come before SetTotal, so a refused total changes
                      // nothing.
                      if (!args.empty()) {
                        const auto total = ParseInt32(args[0]);
                        if (!total) return d.Fail("steps: the total is not an integer");
                        SimulatedStepSource* source = StepSource::Of(d.app().engine()).simulated();
                        if (!source) return d.Fail("steps: the step counter is not the simulated one");
                        source->SetTotal(*total);
                      }
                      // The count is read after one frame has run, so an answer that arrives
                      // during that frame is included. A slower answer is not waited for: the line
                      // then shows the count held so far.
                      manager->SetCounter();
                      d.StepFrames(1);
                      d.out() << fmt::format("steps: {}\n", manager->stepCount);
                    });
  driver.AddCommand("clipboard", "clipboard: what the clipboard holds (its length only: it may be the user's id)",
                    [](HeadlessDriver& d, const auto&) {
                      const std::optional<std::string> text = Clipboard::Of(d.app().engine()).GetText();
                      // No text and an empty text are told apart: the second goes on and prints 0
                      // characters.
                      if (!text) {
                        d.out() << "clipboard: empty\n";
                        return;
                      }
                      // The length is in UTF-16 units, not bytes: é takes two bytes in UTF-8 and
                      // counts as 1, while an emoji outside the basic plane counts as 2.
                      d.out() << fmt::format("clipboard: {} characters\n", Utf8ToUtf16(*text).size());
                    });
  driver.AddCommand("notifications", "notifications: prints the scheduled notifications and alarms",
                    [](HeadlessDriver& d, const auto&) {
                      NotificationBridgePort& port = NotificationBridge::Of(d.app().engine()).port();
                      // The kind of port decides the output. A recording port prints its calls one
                      // a line, without a count, so an empty record prints nothing.
                      if (auto* recorder = dynamic_cast<RecordingNotificationBridge*>(&port)) {
                        for (const JavaCall& call : recorder->calls()) d.out() << "call " << call.Describe() << '\n';
                        return;
                      }
                      auto* desktop = dynamic_cast<DesktopNotificationBridge*>(&port);
                      if (!desktop) return d.Fail("notifications: the notification port keeps no schedule");
                      // One offset, taken from the engine's clock, serves the whole list.
                      const int offset = d.app().engine().clock().UtcOffsetMinutes();
                      d.out() << fmt::format("notifications: {} scheduled\n", desktop->scheduled().size());
                      for (const ScheduledNotification& n : desktop->scheduled()) {
                        const DateTime due = DateTime::LocalFromUnixMicros(n.dueUnixMicros, offset);
                        d.out() << fmt::format("  {} at {} ({}): {}\n", n.id, FormatDateTime(due, "yyyy-MM-dd HH:mm:ss"),
                                               n.method, n.text);
                      }
                    });
}

}  // namespace nk
