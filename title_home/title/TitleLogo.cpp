/*
 * Plays the logos in one task started by OnOpen, with count as the loop index that Initialize sets
 * back to 0. The fader's callbacks become completions the task can await, and the pointer flag
 * ends a hold early. When the list is through, or is empty, the title menu opens.
 */
#include "title_home/title/TitleLogo.h"

#include <fmt/format.h>

#include "foundation/device/StepManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "title_home/title/TitleMain.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void TitleLogo::Initialize() {
  if (StepManager* steps = StepManager::InScene(engine())) steps->SetCounter();
  count = 0;
}

// The run belongs to the screen's object, which is active from here on.
void TitleLogo::OnOpen() { StartTask(RunLogos(), "TitleLogo"); }

Task<void> TitleLogo::RunLogos() {
  for (; count < static_cast<int>(images.size()); ++count) {
    GameObject* logo = images[static_cast<std::size_t>(count)].get();
    // An empty entry is passed over without fade, voice or wait.
    if (!logo) continue;
    logo->SetActive(true);
    if (fader) {
      Completion<> cleared;
      fader->FadeIn(fadeDuration, [cleared]() mutable { cleared.Set(); });
      co_await cleared.Later();
    }
    if (SoundManager* sound = SoundManager::InScene(engine()))
      sound->PlayVoice(fmt::format("vo_0{}_1007", Random::Of(engine()).Range(1, 6)));
    const double until = engine().time().time + waitDuration;
    // The flag is read but not cleared, so a finger kept down shortens the following logos too.
    co_await Until([this, until] { return pointerDown_ || engine().time().time >= until; });
    if (fader) {
      Completion<> covered;
      fader->FadeOut(fadeDuration, [covered]() mutable { covered.Set(); });
      co_await covered.Later();
    }
    logo->SetActive(false);
  }
  TitleStart();
}

void TitleLogo::TitleStart() {
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(TitleMain::kMenuName);
}

}  // namespace nk
