/*
 * Starts a child process for each notification and learns the answer from what the child prints.
 * Show makes a pipe the child's standard output and hands the read end to a new thread, which runs
 * Wait until the child has ended and then calls answered. When the pipe or the child cannot be
 * made, the failure is logged and answered is not called.
 */
#include "tools/notifier/DesktopAsk.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace nk::notifier {

// Ending the children lets the waiters' reads finish, so the joins can return. The lock is
// released in between because a waiter needs it to erase its pid; joining while holding it would
// deadlock.
DesktopAsk::~DesktopAsk() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const pid_t pid : running_) ::kill(pid, SIGTERM);
  }
  for (std::thread& waiter : waiters_) waiter.join();
}

void DesktopAsk::Show(const ScheduledNotification& entry, std::function<void(bool opened)> answered) {
  const bool alarm = entry.kind == ScheduledNotification::Kind::Alarm;
  std::vector<std::string> args = {program_, "--app-name=nukurin", alarm ? "--urgency=critical" : "--urgency=normal",
                                   "--wait", "--action=open=開く", "--", "ぬくりん", entry.text};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    Log::Error("Notifier: no pipe for the notification: {}", std::strerror(errno));
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on standard output stays open across exec, while the two original descriptors are
  // closed there by O_CLOEXEC.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int failed = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent's write end is closed next; left open, it would keep the read in Wait from ever
  // seeing the end.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (failed != 0) {
    ::close(pipeFds[0]);
    Log::Error("Notifier: cannot start {}: {}", program_, std::strerror(failed));
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  running_.insert(pid);
  waiters_.emplace_back([this, pid, output = pipeFds[0], answered = std::move(answered)]() mutable {
    Wait(pid, output, std::move(answered));
  });
}

void DesktopAsk::Wait(pid_t pid, int output, std::function<void(bool)> answered) {
  std::string said;
  char buffer[256];
  for (;;) {
    const ssize_t n = ::read(output, buffer, sizeof buffer);
    if (n > 0) {
      said.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(output);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.erase(pid);
  }
  // notify-send prints the chosen action's name.
  answered(said.find("open") != std::string::npos);
}

}  // namespace nk::notifier
