// Asks whether to save the editor's values ("AlarmSettingSaveDialog"). OK stores the slot as
// the editor built it (on the server, armed, its ring moment, the user record saved) and
// leads on to "AlarmSettingCompleateDialog"; the other button goes back to the list without
// storing. While the store waits for the server the dialog stays, and a second OK does
// nothing; a store that ends without the server's answer leaves it open for another try.
#pragma once

#include <string>
#include <string_view>

#include "alarm_sleep/AlarmRecord.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class AlarmManager;

class AlarmSettingSaveDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmSettingSaveDialog";
  static constexpr std::string_view kCompleteDialog = "AlarmSettingCompleateDialog";
  static constexpr std::string_view kListDialog = "AlarmListSettingDialog";

  // The fifteen values of set_alarm.php, as the editor built them.
  using Args = AlarmRecord;

  bool isSave = false;
  Ref<AlarmManager> alarmManager;
  // What will be stored, in a few lines.
  Ref<Text> summary;

  // "07:05  くりかえし 月・水・金" and the like: the time, the days (or once), the wake-up
  // call, the snooze and the volume.
  static std::string Summary(const AlarmRecord& record);

  void OnClickOk();
  void OnClickNo();
  bool storing() const { return storing_; }

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  Task<void> SetAlarm();

  AlarmRecord record_;
  bool storing_ = false;
};

}  // namespace nk
