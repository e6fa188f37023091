/*
 * Finds the notification program on the PATH and starts it once per notification; Show tells
 * whether the start succeeded, not whether anything was displayed.
 */
#include "platform/device/NotifySend.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/device/ChildProcess.h"

namespace nk {
namespace {

std::optional<std::string> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    // Without a colon this was the last folder, and the empty rest ends the loop: "/a::/b" gives
    // /a, an empty entry that is skipped, then /b.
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
  // A variable set to empty text counts as no bus.
  if (!bus || !*bus) return std::nullopt;
  auto program = FindOnPath("notify-send");
  if (!program) return std::nullopt;
  return NotifySend(*program);
}

bool NotifySend::Show(const std::string& title, const std::string& text) const {
  if (std::string why = StartDetached({program_, "--app-name=nukurin", "--", title, text}); !why.empty()) {
    Log::Error("Notification: cannot start {}: {}", program_, why);
    return false;
  }
  return true;
}

}  // namespace nk
