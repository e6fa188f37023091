/*
 * Two screens turn the time on the wheels into the user's bath times. On both, PrepareAsync turns
 * the wheels to saveTime and picks a subtitle by bath style, OnActive arms the tap lock, and a
 * button must take that lock before it acts. The timer screen then starts the countdown and opens
 * the running bath, while the time-again screen fills totalBathTime and goes on to
 * BathAnnserManager.
 */
#include "bath/BathTimerManager.h"

#include "bath/BathAnnserManager.h"
#include "bath/BathCountdown.h"
#include "bath/BathModeManager.h"
#include "bath/BathStyleManager.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

// The remembered time of the style, for the styles that remember one.
void Remember(UserInformationRepository& user) {
  // Only these two styles have a field of their own; for SHOWER and PRIVATE nothing is copied.
  if (user.bathStyle == BATHSTYLE::SLOWLY) user.slowlyBathTime = user.saveTime;
  if (user.bathStyle == BATHSTYLE::ALMOST) user.almostBathTime = user.saveTime;
}

void Save(Engine& engine) {
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine)) repositories->SaveUserRepository();
}

}  // namespace

BathMenu::Bar BathTimerManager::TitleBar() { return {.title = "bath_report", .back = BackTo<BathStyleManager>()}; }

Task<void> BathTimerManager::PrepareAsync() {
  bool subtitles = true;
  // All three keys must be in the text table, whichever style is set. After the first missing key
  // the && skips the remaining lookups, and the subtitle is left as it was.
  for (std::string_view key : {"sub_bath_style_slowly", "sub_bath_style_almostm", "sub_bath_style_shower"})
    subtitles = subtitles && co_await TextTableHasKey(engine(), key);
  if (subtitles && subtitle) {
    switch (user().bathStyle) {
      case BATHSTYLE::SLOWLY: subtitle->UpdateKey("sub_bath_style_slowly"); break;
      case BATHSTYLE::ALMOST: subtitle->UpdateKey("sub_bath_style_almostm"); break;
      case BATHSTYLE::SHOWER: subtitle->UpdateKey("sub_bath_style_shower"); break;
      case BATHSTYLE::PRIVATE: break;
    }
  }
  // A saveTime of 150 puts the wheels at 2 and 30.
  wheels.Set(user().saveTime);
}

void BathTimerManager::OnActive() { user().isPushButton.Arm(); }

void BathTimerManager::LoadTimerSet() {
  UserInformationRepository& u = user();
  const std::optional<int> seconds = wheels.Confirm(u.isPushButton);
  // Empty when the lock was not armed or the wheels show 00:00; nothing has been changed or saved
  // then.
  if (!seconds) return;
  BathCountdown::DeadlineOf(u).Start(engine().clock(), *seconds);
  // Copies saveTime into the style's field, so it has to come before the save to be stored with
  // it.
  Remember(u);
  Save(engine());
  MoveModelOut();
  Go<BathModeManager>();
}

void BathTimerManager::LoadNotTimerSet() {
  if (!user().isPushButton.Take()) return;
  // Zero marks a bath without a timer; BathTopManager::TimerRanOut ignores such a bath. Remember
  // is not called, so the style keeps its last confirmed time.
  user().saveTime = 0;
  MoveModelOut();
  Go<BathModeManager>();
}

BathMenu::Bar BathTimeAgainManager::TitleBar() { return {.title = "bath_report"}; }

Task<void> BathTimeAgainManager::PrepareAsync() {
  wheels.Set(user().saveTime);
  if (!subtitle) co_return;
  switch (user().bathStyle) {
    case BATHSTYLE::SLOWLY: subtitle->UpdateKey("sub_bath_style_again_slowly"); break;
    case BATHSTYLE::ALMOST: subtitle->UpdateKey("sub_bath_style_again_almostm"); break;
    case BATHSTYLE::SHOWER: subtitle->UpdateKey("sub_bath_style_again_shower"); break;
    case BATHSTYLE::PRIVATE: subtitle->UpdateKey("sub_bath_style_again_private"); break;
  }
}

void BathTimeAgainManager::OnActive() { user().isPushButton.Arm(); }

void BathTimeAgainManager::LoadTimerSet() {
  UserInformationRepository& u = user();
  const std::optional<int> seconds = wheels.Confirm(u.isPushButton);
  if (!seconds) return;
  // Set before Remember, which copies from it: wheels at 12 and 30 give 750, and a slow bath gets
  // 750 in slowlyBathTime too.
  u.saveTime = *seconds;
  Remember(u);
  Save(engine());
  u.totalBathTime = u.saveTime;
  Go<BathAnnserManager>();
}

void BathTimeAgainManager::LoadNotTimerSet() {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  // An unknown duration is recorded as 0 in both fields, and the time remembered for the style
  // stays untouched.
  u.saveTime = 0;
  u.totalBathTime = 0;
  Go<BathAnnserManager>();
}

}  // namespace nk
