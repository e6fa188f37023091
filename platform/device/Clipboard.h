// The device's clipboard, as a port: in the window the desktop's clipboard (installed by the
// front-end), headless and in tests a recorded one that keeps the text in the process.
// One per engine (Clipboard::Of). What is copied is never logged: it may be the user's id.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"

namespace nk {

class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // False when the text could not be put there (the reason is logged, not the text).
  virtual bool SetText(const std::string& text) = 0;
  // Empty when the clipboard holds no text or cannot be read.
  virtual std::optional<std::string> GetText() = 0;
};

// Keeps the last text it was given, and how many copies were made.
class RecordingClipboard final : public ClipboardPort {
 public:
  bool SetText(const std::string& text) override;
  std::optional<std::string> GetText() override { return text_; }
  int copies() const { return copies_; }

 private:
  std::optional<std::string> text_;
  int copies_ = 0;
};

class Clipboard : public PerEngine<Clipboard> {
 public:
  // A recording clipboard until the front-end installs another.
  explicit Clipboard(Engine& engine);

  bool SetText(const std::string& text) { return port_->SetText(text); }
  std::optional<std::string> GetText() { return port_->GetText(); }
  void SetPort(std::unique_ptr<ClipboardPort> port) { port_ = std::move(port); }
  // The recording clipboard in use, or null when another one is installed.
  RecordingClipboard* recorder() { return dynamic_cast<RecordingClipboard*>(port_.get()); }

 private:
  std::unique_ptr<ClipboardPort> port_;
};

}  // namespace nk
