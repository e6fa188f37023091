/*
 * Turns a tap into one task that clears the controls off the screen, has the share dialog take the
 * picture, and opens that dialog from the capture's callback.
 */
#include "title_home/share/HomeShareButton.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void HomeShareButton::OnSnsShareButton() {
  if (!m_FullScreenControl || !m_socialPostDialog) return;
  // slideState is true while the controls are in place.
  if (!m_FullScreenControl->slideState || m_socialPostDialog->IsCapImage()) return;
  StartTask(HomeSocialShare(), "home share");
}

Task<void> HomeShareButton::HomeSocialShare() {
  Ref<SocialPostDialog> share = m_socialPostDialog;
  Ref<FullScreenControl> controls = m_FullScreenControl;
  // Set before the slide, not just in TakeSS, so a second tap during the wait of up to 120 frames
  // is turned away.
  share->SetIsCapImage(true);
  controls->FullScreenStart();
  for (int waited = 0; controls && controls->slideState && waited < kSlideFrames; ++waited) co_await NextFrame();
  if (!share) co_return;
  co_await share->TakeSS(std::string(SHARE_FILENAME), false, WhileAlive(this, [this, controls](SocialPostDialog::Picture picture) {
                           if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
                             dialogs->Open<SocialPostDialog>({.tex = std::move(picture), .filename = std::string(SHARE_FILENAME)});
                           if (controls) controls->FullScreenEnd();
                         }));
  // No picture: the controls come back all the same.
  if (controls && !controls->slideState) controls->FullScreenEnd();
}

}  // namespace nk
