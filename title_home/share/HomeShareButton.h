// The home screen's share button: slides the screen's controls away, captures the screen
// without the frame for the share dialog, then slides the controls back. A tap while the
// controls are away, or while a capture runs, does nothing.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/share/SocialPostDialog.h"
#include "ui/widgets/FullScreenControl.h"

namespace nk {

class HomeShareButton final : public Component {
 public:
  static constexpr std::string_view SHARE_FILENAME = "share.png";
  // Frames the controls may take to slide away before the capture goes on regardless.
  static constexpr int kSlideFrames = 120;

  Ref<FullScreenControl> m_FullScreenControl;
  Ref<SocialPostDialog> m_socialPostDialog;

  void OnSnsShareButton();
  Task<void> HomeSocialShare();
};

}  // namespace nk
