// The profile's edit tab: the player's name, the heroine's family and given names, the
// birthday and the comment, each with its edit button. A name or the comment is edited in
// "ProfileEditDialog", which sends its change itself; the birthday is chosen once, in
// "BirthdaySettingDialog", and then shown as text only. What the tab shows and the user
// status do not hold yet (a birthday just chosen) is sent when the tab is left and when the
// profile closes (PostUpdateAPI); once the server took a birthday, its greeting is
// scheduled through the alarm feature (which sends it while the user's notification
// switches allow event notifications).
#pragma once

#include <functional>
#include <string>

#include "foundation/device/AlarmNotificationPort.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/list/UITabContent.h"

namespace nk {

struct UserProfile;

class ProfileTabEdit final : public UITabContent {
 public:
  Ref<Text> playerNameText;
  Ref<Text> heroineLastNameText;
  Ref<Text> heroineFirstNameText;
  Ref<Text> birthdayText;
  Ref<Text> commentText;
  Ref<Button> birthdayEditButton;
  Ref<AlarmNotificationPort> alarmManager;

  void OnContentActive() override;
  void OnContentDeactive() override;

  void OnClickEditPlayerName();
  void OnClickEditLastName();
  void OnClickEditFirstName();
  void OnClickEditComment();
  void OnButtonEditBirthday();
  // Posts what changed, without waiting; nothing when nothing did.
  void PostUpdateAPI();

 private:
  void OpenEdit(std::size_t kind, const Ref<Text>& shown);
  void ShowBirthday(int month, int day);
  void OnBirthday(int month, int day);

  // A birthday on its way to the server: shown, and not sent again.
  bool birthdayPending_ = false;
};

}  // namespace nk
