// Driver commands of the alarm: the five slots and their ring moments, a slot stored as the
// alarm settings store it (on the server, armed, its moment), the server clock put at a
// moment, so that a ring can be walked through headless, and what the open editor shows.
#include <fmt/format.h>

#include <ostream>
#include <string>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/AlarmSettingEditorDialog.h"
#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Now.h"
#include "platform/core/Scene.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/IntParse.h"

namespace nk {
namespace {

// The longest wait for a store, in stepped frames: 1800, or half a minute at 60 frames a second.
constexpr int kStoreFrames = 60 * 30;

// SetSlot and SetClock end with this listing too, so a change is shown together with the server
// time it left behind.
void PrintSlots(HeadlessDriver& d) {
  Engine& engine = d.app().engine();
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user) return d.Fail("alarm: no user record in this scene");
  d.out() << fmt::format("alarm: now {}\n", FormatDateTime(user->serverNowTime(engine.clock()), "yyyy-MM-dd HH:mm:ss"));
  const AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(engine);
  for (int i = 0; i < AlarmManager::kSlotCount; ++i) {
    const AlarmManager::AlarmCallTime& s = slots[static_cast<std::size_t>(i)];
    std::string days;
    // Only a flag of exactly 1 prints as 1; any other value prints as 0.
    for (const int flag : s.Weekdays()) days += flag == 1 ? '1' : '0';
    // Each line joins two sources: the settings come from the alarm manager's slot, the ring
    // moment from the user record's alarmTimes at the same index. Slots print from 1, while both
    // arrays count from 0.
    d.out() << fmt::format("  slot {}: {} {} {} days={}{}{} volume={:.2f} rings {}\n", i + 1, s.isActive ? "on " : "off",
                           s.time.empty() ? "--:--" : s.time, s.isday ? "weekly" : "once", days,
                           s.isWakeup ? " wake-up" : "", s.isSnooze ? fmt::format(" snooze={}", s.snoozeInterval) : "",
                           s.volume, FormatDateTime(user->alarmTimes[static_cast<std::size_t>(i)], "yyyy-MM-dd HH:mm"));
  }
}

// alarm set SLOT HH:MM [wake] [days=SMTWTFS] [snooze=MINUTES] [volume=V] [off]
void SetSlot(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  AlarmManager* manager = d.app().engine().scenes().active().FindObjectOfType<AlarmManager>();
  if (!manager) return d.Fail("alarm set: no alarm manager in this scene");
  // args[0] is the word "set", so the slot is args[1] and the time args[2]. The size tests come
  // before the reads they guard; their order in the condition below matters.
  const std::optional<int> slot = args.size() > 1 ? ParseInt32(args[1]) : std::nullopt;
  if (!slot || *slot < 1 || *slot > AlarmManager::kSlotCount || args.size() < 3 || !AlarmManager::ReadSlotTime(args[2]))
    return d.Fail("alarm set: give a slot 1 to 5 and a time HH:MM");
  // These are the values of a bare "alarm set 1 07:00": armed, at volume 0.8. The optional words
  // after the time only overwrite fields of this local record.
  AlarmRecord r{.alarm_id = *slot, .active_flg = 1, .alarm_time = args[2], .volume = 0.8, .snooze_interval = 5};
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "wake") {
      r.wakeup_flg = 1;
    } else if (a == "off") {
      r.active_flg = 0;
    } else if (a.starts_with("days=") && a.size() == 12) {
      // The length test wants the five characters of "days=" and exactly seven more. A pattern of
      // another length matches no branch and ends as an unknown argument.
      r.day_flg = 1;
      // Pointers to the record's day fields in the order of the pattern's letters, Sunday first;
      // reordering them would shift the days.
      int* flags[7] = {&r.day_flg_sun, &r.day_flg_mon, &r.day_flg_tue, &r.day_flg_wed,
                       &r.day_flg_thu, &r.day_flg_fri, &r.day_flg_sat};
      // The pattern starts at character 5, so "days=0111110" leaves Sunday and Saturday at 0 and
      // sets Monday to Friday. Any character but 1 counts as 0.
      for (int k = 0; k < 7; ++k) *flags[k] = a[static_cast<std::size_t>(5 + k)] == '1' ? 1 : 0;
    } else if (a.starts_with("snooze=") && ParseInt32(a.substr(7))) {
      // "snooze=" is seven characters long, so "snooze=10" turns snooze on with an interval of 10.
      // Without a valid number the condition fails and the word is refused as unknown.
      r.snooze_flg = 1;
      r.snooze_interval = *ParseInt32(a.substr(7));
    } else if (a.starts_with("volume=")) {
      r.volume = std::strtod(a.c_str() + 7, nullptr);
    } else {
      // A bad word stops the command before StoreSlot is called, so the words already read have no
      // effect on the stored slot.
      return d.Fail("alarm set: unknown argument " + a);
    }
  }
  // The store is a task that goes on while frames run, hence the stepping below. It goes through
  // the manager's own StoreSlot rather than writing the slot directly.
  TaskHandle store = manager->StartTask(manager->StoreSlot(r, AlarmSavePath::Save), "driver alarm set");
  for (int frame = 0; frame < kStoreFrames && !store.done(); ++frame) d.StepFrames(1);
  // This asks only whether the task has ended; the listing that follows shows what the slots hold
  // after it.
  if (!store.done()) return d.Fail("alarm set: the server did not answer");
  PrintSlots(d);
}

// alarm clock YYYY-MM-DD HH:MM[:SS]: the server's now, as a log-in at that moment sets it.
void SetClock(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  UserInformationRepository* user = RepositoryManager::UserOf(d.app().engine());
  if (!user) return d.Fail("alarm clock: no user record in this scene");
  std::optional<DateTime> at;
  if (args.size() >= 3) {
    // The longer format is tried first. "2026-02-18 06:58" has no seconds, fails it and is read by
    // the second format.
    at = ParseDateTimeExact(args[1] + " " + args[2], "yyyy-MM-dd HH:mm:ss");
    if (!at) at = ParseDateTimeExact(args[1] + " " + args[2], "yyyy-MM-dd HH:mm");
  }
  if (!at) return d.Fail("alarm clock: give a date and time, 2026-02-18 06:58");
  // The two log-in times belong together: this local moment stands for that server moment. Setting
  // one without the other would pair moments of different log-ins.
  user->localLoginTime = LocalNow(d.app().engine().clock());
  user->serverLoginTime = *at;
  PrintSlots(d);
}

// alarm editor: the values the open editor shows, as its save would send them.
void PrintEditor(HeadlessDriver& d) {
  auto* editor = d.app().engine().scenes().active().FindObjectOfType<AlarmSettingEditorDialog>();
  if (!editor || !editor->gameObject().activeInHierarchy()) return d.Fail("alarm editor: the editor is not open");
  std::string days;
  // The editor's day numbers are read by parity: 1 or 3 prints as on, 0 or 2 as off.
  for (const int n : editor->dayNums) days += n % 2 != 0 ? '1' : '0';
  // The sliders serve as switches: any value but 0 is on, and a missing slider reads as off.
  const auto on = [](const Ref<Slider>& s) { return s && s->value() != 0 ? "on" : "off"; };
  // The snooze wheel's item count starts one step below the minutes it means, so a count of 0
  // prints as kSnoozeStep minutes. Each widget is tested before use and has a fallback, so an
  // editor with some of them unset still prints.
  d.out() << fmt::format(
      "alarm editor: {} {} wake-up {} repeat {} days={} snooze {} every {} min volume {:.2f}{}\n",
      editor->title ? editor->title->text() : "",
      AlarmSettingEditorDialog::AlarmTime(editor->houreObj ? editor->houreObj->itemCnt : 0,
                                          editor->minObj ? editor->minObj->itemCnt : 0),
      on(editor->wakeUpSlider), on(editor->repeatSlider), days, on(editor->snoozeSlider),
      (editor->snoozeTime ? editor->snoozeTime->itemCnt : 0) + AlarmSettingEditorDialog::kSnoozeStep,
      AlarmSettingEditorDialog::CutVolume(editor->volumSlider ? editor->volumSlider->value() : 0),
      editor->loaded() ? "" : " (loading: save waits)");
}

}  // namespace

// The handler passes the whole argument list on, sub-command included, which is why SetSlot and
// SetClock start reading at index 1.
void RegisterAlarmCommands(HeadlessDriver& driver) {
  driver.AddCommand("alarm",
                    "alarm [set SLOT HH:MM [wake] [days=SMTWTFS] [snooze=MIN] [volume=V] [off] | clock DATE TIME | "
                    "editor]: prints the alarm slots; set stores one as the alarm settings do; clock puts the "
                    "server's now; editor prints what the open editor shows",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (args.empty()) return PrintSlots(d);
                      if (args[0] == "set") return SetSlot(d, args);
                      if (args[0] == "clock") return SetClock(d, args);
                      if (args[0] == "editor") return PrintEditor(d);
                      d.Fail("alarm: set, clock or editor, or nothing");
                    });
}

}  // namespace nk
