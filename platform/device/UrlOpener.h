// The device's way to open a web address in the browser, as a port: the desktop hands the
// address to the system's opener, tests and headless runs record it. One per engine
// (UrlOpener::Of); the front-end installs the opener it wants.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class UrlOpenerPort {
 public:
  virtual ~UrlOpenerPort() = default;
  // False when the address could not be handed over (refused or failed); the reason is logged.
  virtual bool Open(const std::string& url) = 0;
};

// Keeps every address it is given; nothing leaves the process.
class RecordingUrlOpener final : public UrlOpenerPort {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Starts the system's opener (xdg-open) with the address as its one argument, never through
// a shell; only http and https addresses, so no address can pass for an option or a file.
class SystemUrlOpener final : public UrlOpenerPort {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& url) override;

 private:
  std::string program_;
};

// The address as a log line may show it: without its query and fragment, which may carry the
// user's id (the contact form).
std::string LoggedAddress(std::string_view url);

// Whether an address may be handed to a browser: http or https with a host, no spaces or
// control characters.
bool IsWebAddress(std::string_view url);

class UrlOpener : public PerEngine<UrlOpener> {
 public:
  // A recording opener until the front-end installs another.
  explicit UrlOpener(Engine& engine);

  bool Open(const std::string& url);
  void SetPort(std::unique_ptr<UrlOpenerPort> port) { port_ = std::move(port); }
  UrlOpenerPort& port() { return *port_; }
  // The recording opener in use, or null when another one is installed.
  RecordingUrlOpener* recorder() { return dynamic_cast<RecordingUrlOpener*>(port_.get()); }

 private:
  std::unique_ptr<UrlOpenerPort> port_;
};

}  // namespace nk
