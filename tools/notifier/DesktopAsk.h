// The desktop's notification service for the notifier: each entry shown by notify-send
// with an "open" action, waited for on a thread of its own (--wait), so that the answer
// comes back: opened when the user chose the notification, dismissed when it was closed or
// expired. The program gets the texts as arguments of their own, after "--", never through
// a shell. Ending the service closes what is still shown.
#pragma once

#include <sys/types.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/ScheduledNotification.h"

namespace nk::notifier {

class DesktopAsk {
 public:
  explicit DesktopAsk(std::string program) : program_(std::move(program)) {}
  ~DesktopAsk();
  DesktopAsk(const DesktopAsk&) = delete;
  DesktopAsk& operator=(const DesktopAsk&) = delete;

  // answered runs on the waiting thread.
  void Show(const ScheduledNotification& entry, std::function<void(bool opened)> answered);

 private:
  void Wait(pid_t pid, int output, std::function<void(bool)> answered);

  std::string program_;
  std::mutex mutex_;
  std::set<pid_t> running_;
  std::vector<std::thread> waiters_;
};

}  // namespace nk::notifier
