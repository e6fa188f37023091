/*
 * Chooses the words and the voice by the user's current companion id. OK only starts the close;
 * the alarm list opens from the close's completion, so a close begun elsewhere leads there too.
 */
#include "alarm_sleep/AlarmSettingCompleateDialog.h"

#include <fmt/format.h>

#include "foundation/master/Localize.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

// Companion 7 gives "vo_07_2054".
std::string AlarmSettingCompleateDialog::VoiceName(int companion) { return fmt::format("vo_{:02}_2054", companion); }

void AlarmSettingCompleateDialog::OnInitialize(const Params&) {
  if (!words) return;
  words->SetText(
      Localize::TextOf(engine(), std::string(kWordsKey) + std::to_string(UserStatusManager::Of(engine()).character_id)));
}

void AlarmSettingCompleateDialog::OnOpenComplete() {
  if (SoundManager* sound = SoundManager::InScene(engine()))
    sound->PlayVoice(VoiceName(UserStatusManager::Of(engine()).character_id), 0);
}

void AlarmSettingCompleateDialog::OnClickOk() {
  // A tap while the dialog is opening or closing is dropped, so it can't ask for a second close.
  if (IsClosing() || IsAnimation()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void AlarmSettingCompleateDialog::OnCloseComplete() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open(kListDialog, MakeParams({{"top", false}}));
}

}  // namespace nk
