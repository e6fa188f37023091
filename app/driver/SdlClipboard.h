// The desktop's clipboard through SDL, for the window: SDL's video subsystem must be running
// while it is used (the window driver installs it after starting the video and puts the
// recording clipboard back before stopping it).
#pragma once

#include "platform/device/Clipboard.h"

namespace nk {

class SdlClipboard final : public ClipboardPort {
 public:
  bool SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;
};

}  // namespace nk
