// The alarm's screen ("AlarmTop"): each entry reads the five slots from the server before
// the screen opens; the companion stands at the left and says whether an alarm is on; the
// alarm button opens the list of slots ("AlarmListSettingDialog"). Back leads home.
#pragma once

#include <string>
#include <string_view>

#include "characters/HomeTalkPorts.h"
#include "characters/MenuModelController.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class AlarmTopManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "AlarmTop";
  static constexpr std::string_view kTitleKey = "alarm";
  static constexpr std::string_view kListDialog = "AlarmListSettingDialog";

  Ref<MenuModelController> modelController;
  Ref<TalkBoxPort> talkManager;
  // The slots that are on, in a line under the buttons.
  Ref<Text> summary;

  AlarmTopManager();

  void LoadAlarmList();
  // The sleep button: the sleep top, sliding.
  void LoadSleepTop();
  // "alarm_active_" + c when a slot is on, else "alarm_not_active_" + c.
  static std::string EntryTalkKey(bool anyActive, int companion);
  // "07:00 / 22:30" of the slots that are on, or the line for none.
  static std::string Summary(Engine& engine);

 protected:
  Task<void> PrepareAsync() override;
  void OnOpen() override;
  void OnActive() override;
  // The summary follows the slots, which the list changes over the screen.
  void Update() override;

 private:
  Task<void> GetAlarmListFromAPI();
  void TalkEnd();
};

}  // namespace nk
