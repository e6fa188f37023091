// The list of the five alarm slots ("AlarmListSettingDialog"): each row's time and on/off
// switch. Switching sends nothing; the close button stores each row whose state changed
// since the list was opened from the alarm screen (its values read afresh from the server,
// then set_alarm.php with the new state), one after another, then refreshes the slots,
// keeps the ring moments that storing set, and closes every dialog. A row's edit button
// closes the list, which then opens the editor of that slot; the editor's flow ends by
// opening the list again with "top" false, the rows as the user left them.
#pragma once

#include <array>
#include <string_view>

#include "alarm_sleep/AlarmItem.h"
#include "alarm_sleep/AlarmManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class AlarmListSettingDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmListSettingDialog";

  std::array<Ref<AlarmItem>, AlarmManager::kSlotCount> alarmItems;
  Ref<AlarmManager> alarmManager;

  void OnClickNo();
  // A row's edit button; nothing while the list is storing or closing.
  void OnClickEdit(AlarmItem& item);
  bool storing() const { return storing_; }

 protected:
  // "top" (bool): opened from the alarm screen.
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  Task<void> CloseDailog_SetAlarm();

  bool storing_ = false;
};

}  // namespace nk
