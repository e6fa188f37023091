// The resident notifier ("nukurin-notifier"): delivers the app's notification schedule while
// the app is closed, as the phone's plug-in does. It keeps the schedule file in the resident
// role (DesktopNotificationBridge: it delivers only while the app does not hold the file,
// and reads the file again whenever the app has changed it), shows each entry that falls
// due on the desktop, rings the alarm sound for an alarm until its notification is answered
// (or kRingSeconds have passed), and when the user opens a notification it starts the app
// with the entry's id as the launch tag. Time is the engine's clock, so tests step it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/device/DesktopNotificationBridge.h"

namespace nk::notifier {

class Notifier {
 public:
  static constexpr double kRingSeconds = 120;

  struct Ports {
    // Shows the entry; answered(true) once the user opened it, answered(false) once it was
    // dismissed. May answer on any thread, or never.
    std::function<void(const ScheduledNotification& entry, std::function<void(bool opened)> answered)> show;
    // Starts the app with the launch tag.
    std::function<void(const std::string& id)> launch;
  };

  // alarmSound may be null: alarms are then shown without a sound.
  Notifier(Engine& engine, std::filesystem::path scheduleFile, Ports ports,
           std::shared_ptr<const AudioClip> alarmSound);
  ~Notifier();
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  bool ringing() const { return ring_ && ring_->isPlaying(); }
  const DesktopNotificationBridge& schedule() const { return *bridge_; }

 private:
  void OnDelivered(const ScheduledNotification& entry);
  void OnAnswered(const std::string& id, bool opened);
  void StopRing();

  Engine& engine_;
  Ports ports_;
  std::shared_ptr<const AudioClip> alarmSound_;
  std::unique_ptr<DesktopNotificationBridge> bridge_;
  AudioSource* ring_ = nullptr;
  std::string ringingId_;
  double ringStarted_ = 0;
  Connection delivered_;
  Connection everyFrame_;
  // Answers from other threads reach the loop only while the notifier lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nk::notifier
