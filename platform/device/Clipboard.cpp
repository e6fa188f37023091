/*
 * Supplies the in-process clipboard that serves until another port is installed.
 */
#include "platform/device/Clipboard.h"

namespace nk {

bool RecordingClipboard::SetText(const std::string& text) {
  text_ = text;
  ++copies_;
  return true;
}

Clipboard::Clipboard(Engine& /*engine*/) : port_(std::make_unique<RecordingClipboard>()) {}

}  // namespace nk
