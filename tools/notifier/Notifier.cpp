/*
 * Turns each due entry into a shown notification, with a ring for an alarm, and an opened one into
 * a start of the app. The bridge's event calls OnDelivered, which passes the entry to ports_.show;
 * the answer is posted to the engine, so OnAnswered runs from the engine's loop and not on the
 * answering thread.
 */
#include "tools/notifier/Notifier.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace nk::notifier {

Notifier::Notifier(Engine& engine, std::filesystem::path scheduleFile, Ports ports,
                   std::shared_ptr<const AudioClip> alarmSound)
    : engine_(engine), ports_(std::move(ports)), alarmSound_(std::move(alarmSound)) {
  bridge_ = std::make_unique<DesktopNotificationBridge>(engine_, std::move(scheduleFile),
                                                        DesktopNotificationBridge::DesktopService{},
                                                        ScheduleRole::Resident);
  delivered_ = bridge_->delivered.Connect([this](const ScheduledNotification& entry) { OnDelivered(entry); });
  ring_ = &engine_.scenes().active().CreateObject("AlarmRing").AddComponent<AudioSource>();
  ring_->loop = true;
  everyFrame_ = engine_.timers().EveryFrame([this] {
    if (ringing() && engine_.clock().MonotonicSeconds() - ringStarted_ >= kRingSeconds) StopRing();
  });
}

// The flag falls first, so an answer still queued in the engine is dropped.
Notifier::~Notifier() {
  *alive_ = false;
  delivered_.Disconnect();
  everyFrame_.Disconnect();
}

void Notifier::OnDelivered(const ScheduledNotification& entry) {
  Log::Info("Notifier: {} is due", entry.id);
  if (entry.kind == ScheduledNotification::Kind::Alarm && alarmSound_) {
    ring_->SetClip(alarmSound_);
    ring_->Play();
    // A later alarm takes over both the id and the start time, so answering the earlier one no
    // longer stops the ring.
    ringingId_ = entry.id;
    ringStarted_ = engine_.clock().MonotonicSeconds();
  }
  if (!ports_.show) return;
  // The callback may run on another thread after the notifier is gone, so it uses only the engine
  // pointer; this is touched inside the posted task, once alive has been checked. The engine must
  // outlive such callbacks.
  std::weak_ptr<bool> alive = alive_;
  Engine* engine = &engine_;
  ports_.show(entry, [this, alive, engine, id = entry.id](bool opened) {
    engine->Post([this, alive, id, opened] {
      if (const auto live = alive.lock(); live && *live) OnAnswered(id, opened);
    });
  });
}

void Notifier::OnAnswered(const std::string& id, bool opened) {
  if (id == ringingId_) StopRing();
  if (!opened) return;
  Log::Info("Notifier: {} was opened; the app starts with it", id);
  if (ports_.launch) ports_.launch(id);
}

void Notifier::StopRing() {
  ring_->Stop();
  ringingId_.clear();
}

}  // namespace nk::notifier
