/*
 * Carries the profile screen from opening to leaving: it reads the profile into the user status,
 * sets up the tabs and the large picture, and takes the picture down again. The read comes first
 * because the edit tab fills its texts from that status. The picture may be known through
 * newModelImage or through the model controller, so creating and removing it both ask the two.
 * Taps and the share button act through the controller and the share dialog, and do nothing when
 * those are not set.
 */
#include "title_home/profile/ProfileMenu.h"

#include <fmt/format.h>


#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "title_home/options/OptionMenuManager.h"
#include "title_home/profile/ProfileIntimacy.h"
#include "title_home/profile/ProfileTabEdit.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

// Id 3 gives "vo_03_2021".
std::string ProfileMenu::TapVoice(int characterId) { return fmt::format("vo_{:02}_2021", characterId); }

ProfileMenu::ProfileMenu()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<OptionMenuManager>(), .companion = MovePoint::MenuOutLeft}) {}

Task<void> ProfileMenu::PrepareAsync() {
  if (HttpAccess* http = HttpAccess::InScene(engine())) {
    // A failed read is the client's to show and retry; the screen opens once it has come, or
    // with the status as it stands once the request has ended without it.
    const ServerReply<ApiResponseUserProfile> reply =
        co_await http->Call<ApiResponseUserProfile>(Constants::Http::Of(engine()).API_GET_USER_PROFILE, http->TokenBody());
    if (reply) UserStatusManager::Of(engine()).ReceiveAPI(*reply);
  } else {
    Log::Error("Profile: no server client in this scene; the status as it stands is shown");
  }
}

void ProfileMenu::OnBack() {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
  DestroyNewImage();
}

// The large picture stands in for the home's own, which waits off screen (the chrome's point).
void ProfileMenu::InitializeScreen() {
  // AddProfileScreen lists the edit tab first, so the screen starts there whichever tab was open
  // last.
  if (tabGroup) tabGroup->SetTabIndex(0);
  // A picture that still exists, even one known to the controller alone, is kept, so that a second
  // one is not created over it.
  const bool shown = newModelImage || (modelController && modelController->NewModelImage());
  if (!shown && modelController && parentObj)
    newModelImage = modelController->NewModelImageCreateRet(*parentObj, kImageSize, kImageSize, kImageAt.x, kImageAt.y,
                                                            kImageAt.z);
  if (charaChange) charaChange->SetDisplayState(CharaDisplayState::profile);
}

void ProfileMenu::OnHide() {
  if (modelController) {
    modelController->NewModelImageDestroy();
    modelController->SetModelPoint(MovePoint::MenuOutLeft);
  }
  newModelImage = nullptr;
  if (!tabGroup) return;
  // Looked up by key, so this works with the share tab in front too. PostUpdateAPI sends nothing
  // when there is nothing new.
  if (UITab* edit = (*tabGroup)[kEditTab])
    if (auto* tab = dynamic_cast<ProfileTabEdit*>(edit->content.get())) tab->PostUpdateAPI();
}

// The controller removes its own picture where it has one; the reference here is the way out when
// the controller is missing or holds none. On the controller's path newModelImage stays set until
// OnHide clears it.
void ProfileMenu::DestroyNewImage() {
  if (modelController && modelController->NewModelImage()) {
    modelController->NewModelImageDestroy();
    return;
  }
  if (newModelImage) newModelImage->Destroy();
  newModelImage = nullptr;
}

void ProfileMenu::OnClickCharcter() {
  if (!modelController || !modelController->CheckDefaultMotion()) return;
  SoundManager* sound = SoundManager::InScene(engine());
  // Silences a line still playing, so that the new one does not sound over it.
  if (sound) sound->StopVoiceAll();
  modelController->MotionChange(kTapMotion);
  const int companion = UserStatusManager::Of(engine()).character_id;
  // An id outside 1 to 5, such as 0 before a favourite is chosen, has no voice to name; the motion
  // plays all the same.
  if (sound && ProfileIntimacy::IsCharacter(companion)) sound->PlayVoice(TapVoice(companion), 0);
  modelController->StartTask(modelController->SetLipSync(), "profile tap voice");
}

void ProfileMenu::OnSnsShareButton() {
  if (!m_socialPostDialog || m_socialPostDialog->IsCapImage()) return;
  // Raised before the capture task starts, so that a second press meanwhile stops at the check
  // above.
  m_socialPostDialog->SetIsCapImage(true);
  StartTask(m_socialPostDialog->TakeSS(std::string(SHARE_FILENAME), true,
                                       WhileAlive(this,
                                                  [this](SocialPostDialog::Picture picture) {
                                                    // Looked up when the picture arrives and not at the
                                                    // press, as the capture finishes later.
                                                    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
                                                      dialogs->Open<SocialPostDialog>(
                                                          {.tex = std::move(picture), .filename = std::string(SHARE_FILENAME)});
                                                  })),
            "profile share");
}

}  // namespace nk
