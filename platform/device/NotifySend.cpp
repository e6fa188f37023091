#include "platform/device/NotifySend.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace nk {
namespace {

std::optional<std::string> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;  // the working folder is never searched
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace

std::optional<NotifySend> NotifySend::Find() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) return std::nullopt;
  auto program = FindOnPath("notify-send");
  if (!program) return std::nullopt;
  return NotifySend(*program);
}

bool NotifySend::Show(const std::string& title, const std::string& text) const {
  std::vector<std::string> words = {program_, "--app-name=nukurin", "--", title, text};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (int rc = posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ); rc != 0) {
    Log::Error("Notification: cannot start {}: {}", program_, std::strerror(rc));
    return false;
  }
  // The program ends on its own; reap it whenever it does.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace nk
