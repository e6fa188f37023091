// "UserIdCopyDialog": shows the user's id, which support asks for, and copies it to the
// clipboard; the id is never logged. No parameters.
#pragma once

#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class UserIdCopyDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "UserIdCopyDialog";
  static constexpr std::string_view kCopiedText = "コピーしました";

  Ref<Text> idText;
  // Says the id was copied; empty until then.
  Ref<Text> copiedText;

  void OnClickCopy();
  void OnClickNo();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
