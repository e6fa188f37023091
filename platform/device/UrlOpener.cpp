#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace nk {

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool RecordingUrlOpener::Open(const std::string& url) {
  Log::Info("Open URL: {}", url);
  opened_.push_back(url);
  return true;
}

bool SystemUrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Open URL: not a web address, refused: {}", url);
    return false;
  }
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); rc != 0) {
    Log::Error("Open URL: cannot start {}: {}", program_, std::strerror(rc));
    return false;
  }
  // The opener returns at once or runs on; reap it whenever it ends.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

UrlOpener::UrlOpener(Engine& /*engine*/) : port_(std::make_unique<RecordingUrlOpener>()) {}

UrlOpener& UrlOpener::Of(Engine& engine) { return engine.Service<UrlOpener>(); }

bool UrlOpener::Open(const std::string& url) { return port_->Open(url); }

}  // namespace nk
