// The notification plug-in on the desktop: takes the calls of the Java class
// "jp.co.brannik.plugin.LocalNotificationController", keeps what they schedule in a file
// of the data folder (rewritten atomically after each change, so a restart keeps it), and
// delivers each entry through the loop when it falls due on the wall clock: a log line, the
// shown list, the delivered event and, when one is given, the desktop's notification
// service. Scheduling an id again replaces its entry; a cancel removes every entry of the
// id. Times are the device's local time; a one-shot alarm whose moment has passed today
// rings tomorrow; a date that has passed this year falls due next year.
//
// Two programs share the file: the app and the resident notifier, which delivers while the
// app is closed. Only the holder of the schedule's lock (ScheduleLock) delivers: the app
// holds it while it runs; the resident role takes it for a delivery only, re-reading the
// file first, and re-reads the file whenever it changes. Each writes by atomic replace.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/device/NotificationBridgePort.h"
#include "platform/device/ScheduleLock.h"
#include "platform/device/ScheduledNotification.h"

namespace nk {

class Engine;

// Who keeps the schedule: the app, or the notifier that stands in for it while it is closed.
enum class ScheduleRole { App, Resident };

class DesktopNotificationBridge final : public NotificationBridgePort {
 public:
  static constexpr std::string_view kClassName = "jp.co.brannik.plugin.LocalNotificationController";
  // Shows a notification's text on the desktop; may do nothing.
  using DesktopService = std::function<void(const ScheduledNotification&)>;

  // Reads the schedule file; a damaged one is moved aside (logged) and the schedule starts
  // empty. The bridge must be destroyed before the engine.
  DesktopNotificationBridge(Engine& engine, std::filesystem::path file, DesktopService desktop = {},
                            ScheduleRole role = ScheduleRole::App);

  // JavaException for another class, an unknown method or arguments that do not fit it, or
  // a schedule file that cannot be written.
  void CallStatic(const JavaCall& call) override;

  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  // What was delivered since the last "NotificationViewCancelAll".
  const std::vector<ScheduledNotification>& shown() const { return shown_; }
  Event<const ScheduledNotification&> delivered;

 private:
  void Schedule(ScheduledNotification entry);
  void Cancel(const std::string& id);
  void DeliverDue();
  void Load();
  void Save() const;
  std::int64_t NowMicros() const;
  // The app: takes the lock when it can, then reads the file again (the notifier may have
  // delivered meanwhile). True while the lock is held.
  bool Hold();
  // The resident role: reads the file again when it changed (checked once a second).
  void FollowFile();
  std::optional<std::filesystem::file_time_type> Stamp() const;

  Engine& engine_;
  std::filesystem::path file_;
  DesktopService desktop_;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<ScheduledNotification> shown_;
  Connection everyFrame_;
  ScheduleRole role_;
  ScheduleLock lock_;
  std::optional<std::filesystem::file_time_type> stamp_;
  double lastLook_ = -1;
};

}  // namespace nk
