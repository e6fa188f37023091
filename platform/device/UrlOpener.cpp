/*
 * Hands an address to the port in use, which either records it or checks it with IsWebAddress and
 * starts a program with it.
 */
#include "platform/device/UrlOpener.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/ChildProcess.h"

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
  // As unsigned char, bytes above 0x7f pass; a signed char would make them negative and so
  // refused.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

std::string LoggedAddress(std::string_view url) {
  const std::size_t cut = url.find_first_of("?#");
  if (cut == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, cut)) + (url[cut] == '?' ? "?…" : "#…");
}

bool RecordingUrlOpener::Open(const std::string& url) {
  Log::Info("Open URL: {}", LoggedAddress(url));
  opened_.push_back(url);
  return true;
}

bool SystemUrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Open URL: not a web address, refused: {}", LoggedAddress(url));
    return false;
  }
  if (std::string why = StartDetached({program_, url}); !why.empty()) {
    Log::Error("Open URL: cannot start {}: {}", program_, why);
    return false;
  }
  return true;
}

UrlOpener::UrlOpener(Engine& /*engine*/) : port_(std::make_unique<RecordingUrlOpener>()) {}


bool UrlOpener::Open(const std::string& url) { return port_->Open(url); }

}  // namespace nk
