// "UserIdCopyDialog": shows the user's id, which support asks for, and copies it to the
// clipboard; the id is never logged. Without an account it says there is no id yet and the
// copy button cannot be pressed; a copy that fails says so. No parameters.
#pragma once

#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class UserIdCopyDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "UserIdCopyDialog";
  static constexpr std::string_view kCopiedText = "コピーしました";
  static constexpr std::string_view kCopyFailedText = "コピーできませんでした";
  static constexpr std::string_view kNoAccountText = "まだアカウントがありません";

  Ref<Text> idText;
  // Says whether the id was copied; empty until the copy button is pressed.
  Ref<Text> copiedText;
  Ref<Button> copyButton;

  void OnClickCopy();
  void OnClickNo();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
