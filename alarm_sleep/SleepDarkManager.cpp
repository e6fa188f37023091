/*
 * Opening dims the room to 0.7 and starts the night's fade-in; the first tap taken reverses both,
 * fades out the music and goes to the sleep top.
 */
#include "alarm_sleep/SleepDarkManager.h"

#include "alarm_sleep/SleepTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"

namespace nk {

void SleepDarkManager::OnOpen() {
  FadeOverlay(0.7f, 0.5f);
  if (backButton) {
    backButton->gameObject().SetActive(false);
    backButton->onClick.RemoveAllListeners();
  }
  // Close is cleared as well, because one left true by the last visit would send Opening on to
  // Closing.
  if (animator) {
    animator->SetBool("Open", true);
    animator->SetBool("Close", false);
  }
}

void SleepDarkManager::OnActive() { user().isPushButton.Arm(); }

// The half-volume sleep music of sleep mode still plays until here.
void SleepDarkManager::LoadSleepTop() {
  if (!user().isPushButton.Take()) return;
  if (animator) {
    animator->SetBool("Open", false);
    animator->SetBool("Close", true);
  }
  FadeOverlay(0, 0.5f);
  if (SoundManager* sound = Sound()) sound->StopBgm(BgmStop::FadeOut, 0.2f);
  Go<SleepTopManager>();
}

}  // namespace nk
