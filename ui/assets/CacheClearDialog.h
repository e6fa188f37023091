// The question before the downloaded assets are thrown away: OK fades the music out and
// changes to the "CacheClear" scene (the scene change removes the dialog); cancel closes
// it and changes nothing. No parameters.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class CacheClearDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "CacheClearDialog";
  static constexpr float kMusicFadeSeconds = 0.2f;

  void ClearCache();
  void OnCancel();
};

}  // namespace nk
