// The right to deliver from the notification schedule file, shared by the app and the
// resident notifier: an advisory lock (flock) on "<file>.lock". The app holds it while it
// runs, so the notifier delivers only while the app is closed; the system drops it when its
// holder ends, however it ends.
#pragma once

#include <filesystem>

namespace nk {

class ScheduleLock {
 public:
  explicit ScheduleLock(std::filesystem::path scheduleFile);
  ~ScheduleLock();
  ScheduleLock(const ScheduleLock&) = delete;
  ScheduleLock& operator=(const ScheduleLock&) = delete;

  // Takes the lock without waiting; true when this object holds it (now or already).
  bool TryLock();
  void Unlock();
  bool held() const { return fd_ >= 0; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace nk
