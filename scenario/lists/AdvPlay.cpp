/*
 * Takes one story button from the tap through a fade to black, the story and a fade back. Two
 * flags carry the state: isFade says that Update moves the overlay, and isAdvPlay says which way,
 * false towards black and true towards clear. OnScPlayButton starts the first fade, Update starts
 * Adv once the screen is black, and Adv sets both flags after the story so that Update fades back
 * in.
 */
#include "scenario/lists/AdvPlay.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scenario/lists/AdvPlayManager.h"
#include "scenario/lists/CommonnessScenarioMenuManager.h"
#include "scenario/lists/IndividualScenarioMenuManager.h"
#include "scenario/lists/ScenarioListItemControl.h"
#include "scenario/lists/ScenarioManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void AdvPlay::SetStory(std::string storyId, int continuou) {
  id = std::move(storyId);
  scenarioCountinuou = continuou;
}

void AdvPlay::SetOverlay(float value) {
  // Without an overlay the fades still count alpha up and down, so the story starts and ends all
  // the same.
  if (!fadeImage) return;
  Color colour = Color::Black();
  colour.a = value;
  fadeImage->SetColor(colour);
}

void AdvPlay::OnScPlayButton() {
  // A tap during either fade is ignored, since a restart would set alpha back to 0 half-way.
  if (!scenarioList || !scenarioList->isQualified() || isFade || isAdvPlay) return;
  if (fadeImage) fadeImage->gameObject().SetActive(true);
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(kStartSound);
  alpha = 0;
  SetOverlay(0);
  isFade = true;
  if (menuModel) {
    menuModel->ModelDestroy();
    menuModel->NewModelImageDestroy();
  }
}

void AdvPlay::Update() {
  if (!isFade) return;
  if (!isAdvPlay) {
    // fadeSpeed has to be above 0, or alpha never passes 1 and the story never starts. At 0.05 a
    // frame the fade takes about twenty frames.
    alpha += fadeSpeed;
    SetOverlay(alpha);
    if (alpha > 1) {
      // Cleared before the task starts, so that the next Update does not start the story a second
      // time.
      isFade = false;
      alpha = 1;
      SetOverlay(1);
      StartTask(Adv(id, 0, scenarioCountinuou), "story");
    }
    return;
  }
  alpha -= fadeSpeed;
  SetOverlay(alpha);
  if (alpha < 0) {
    isFade = false;
    alpha = 0;
    isAdvPlay = false;
    if (fadeImage) fadeImage->gameObject().SetActive(false);
  }
}

Task<void> AdvPlay::Adv(std::string advId, int advIdType, int countiuou) {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (user) user->isReadingScenario = true;
  if (AdvPlayManager* player = AdvPlayManager::InScene(engine())) {
    co_await player->AdvPlay(advId, advIdType, countiuou, false);
  } else {
    Log::Error("AdvPlay: no story player in the scene");
  }
  // From here Update fades the screen in while this task goes on with the read list and the model.
  isAdvPlay = true;
  isFade = true;
  // Awaited before the lists below are refreshed, so that they are redrawn after the new read list
  // has been asked for.
  if (ScenarioManager* catalogue = ScenarioManager::InScene(engine())) co_await catalogue->GetReadingScenario();
  const UserStatusManager& status = UserStatusManager::Of(engine());
  MenuManager* menus = MenuManager::InScene(engine());
  const bool inMemory = menus && menus->CurrentMenu() && menus->CurrentMenu()->gameObject().name() == "MemoryMenu";
  if (menuModel) {
    if (!inMemory) {
      StartTask(menuModel->CreateModel(MenuModelController::GetModelName(engine(), status.character_id,
                                                                         status.character_clothes)),
                "home model");
    } else {
      // In the memory menu the model is the character selected there, which need not be the user's
      // companion.
      const int shown = individual ? individual->_selectedCharacterId : status.character_id;
      if (individual && individual->IsShown()) individual->InitStoryListUpdate();
      if (commonness && commonness->IsShown()) commonness->ObjeUpdate();
      // The companion in its own costume; another character in the one it comes in.
      const int clothes = shown == status.character_id ? status.character_clothes : 0;
      StartTask(menuModel->CreateModel(MenuModelController::GetModelName(engine(), shown, clothes)), "memory model");
      if (individual && individual->IsShown()) individual->NewCreateCharacter();
    }
  }
  if (user) user->isReadingScenario = false;
}

// A cloned button needs its own list item here; the overlay is shared between the buttons and is
// not remapped.
void AdvPlay::RemapReferences(const CloneMap& map) { map.Remap(scenarioList); }

}  // namespace nk
