/*
 * Rings the alarm from the end of the opening until the user taps or the dialog closes, then hands
 * over to the talk dialog. answered_ lets one tap through, and ringing_ tells OnClose whether the
 * sound still has to be stopped. The tap starts GetCharacterDate, which settles the model and the
 * parameters before it opens the talk.
 */
#include "alarm_sleep/AlarmCallDialog.h"

#include <algorithm>
#include <string>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void AlarmCallDialog::OnInitialize(const Params& param) {
  wakeUp_ = GetParamValue<int>(param, "WakeUp");
  volume_ = std::clamp(GetParamValue<float>(param, "Volum"), 0.0f, 1.0f);
  answered_ = false;
  if (message) message->SetText(wakeUp_ != 0 ? "おはよう！起きる時間だよ" : "アラームの時間です");
}

void AlarmCallDialog::OnOpenComplete() {
  SoundManager* sound = SoundManager::InScene(engine());
  // A tap taken before the opening has finished has already set answered_, so the loop must not
  // start after it.
  if (!sound || answered_) return;
  sound->PlaySe(std::string(kAlarmSound), 0, Looping::On);
  sound->SetSeVolum(volume_);
  ringing_ = true;
}

void AlarmCallDialog::OnClick() {
  if (answered_ || IsClosing()) return;
  answered_ = true;
  if (SoundManager* sound = SoundManager::InScene(engine())) {
    sound->StopSe(std::string(kAlarmSound));
    if (const UserInformationRepository* user = RepositoryManager::UserOf(engine())) sound->SetSeVolum(user->seVolum);
  }
  // The sound is already stopped here; with ringing_ cleared, OnClose leaves the effects alone.
  ringing_ = false;
  StartTask(GetCharacterDate(), "AlarmCallDialog.GetCharacterDate");
}

// A call closed some other way still leaves the effects at the user's volume.
void AlarmCallDialog::OnClose() {
  if (!ringing_) return;
  ringing_ = false;
  if (SoundManager* sound = SoundManager::InScene(engine())) {
    sound->StopSe(std::string(kAlarmSound));
    if (const UserInformationRepository* user = RepositoryManager::UserOf(engine())) sound->SetSeVolum(user->seVolum);
  }
}

Task<void> AlarmCallDialog::GetCharacterDate() {
  Params next = MakeParams({{"WakeUp", wakeUp_}});
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const int companion = status.character_id;
  const int chosen = charaChange ? charaChange->SelectCharaID() : companion;
  // With companion 2 and selector 4, the talk gets 4 for both ids and the model changes to 2
  // first. An equal or out-of-range choice passes no ids, which the talk reads as nothing to put
  // back.
  if (chosen != companion && chosen >= 1 && chosen <= 5) {
    // The chosen character comes back in its everyday costume, the shop item of its own
    // number; the companion takes the model for the talk in what it wears.
    (*next)["select_char_id"] = chosen;
    (*next)["select_clothes_id"] = chosen;
    if (modelController)
      co_await modelController->ChangeModel(MenuModelController::GetModelName(engine(), companion, status.character_clothes));
  }
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) {
    Log::Error("AlarmCallDialog: no dialog manager; the wake-up talk cannot open");
    co_return;
  }
  dialogs->Open(kStopDialog, next);
}

}  // namespace nk
