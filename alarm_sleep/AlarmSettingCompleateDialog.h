// Says that the alarm was saved ("AlarmSettingCompleateDialog"): once it is fully open the
// companion says so in their own voice ("vo_<id, two digits>_2054"), the words shown
// beside; OK goes back to the alarm list, its rows as the user left them.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class AlarmSettingCompleateDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmSettingCompleateDialog";
  static constexpr std::string_view kListDialog = "AlarmListSettingDialog";
  // The text key of the companion's words, the companion's id after it.
  static constexpr std::string_view kWordsKey = "alarm_setting_compleate_";

  Ref<Text> words;

  static std::string VoiceName(int companion);
  void OnClickOk();

 protected:
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
};

}  // namespace nk
