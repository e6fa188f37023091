// The release checks that follow a level-up, in this order: the costume-shop items of the
// level (the shop-release dialog), then the next individual story of the character chosen in
// the selector (the story-release dialog); the level-up talk ends the chain. A new user
// level runs only the shop part, whose dialog's close leads on to the story check.
#pragma once

#include <string>

#include "characters/CharaCommunication.h"
#include "characters/StoryCataloguePort.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/header/HeaderPorts.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class LevelUpDisplay final : public LevelUpDisplayPort {
 public:
  static constexpr const char* kShopReleaseDialog = "ShopReleaseDialog";
  static constexpr const char* kStoryReleaseDialog = "StoryReleaseDialog";

  // Set in the scene.
  Ref<SetHeaderState> setHeaderState;
  Ref<CharaSelectionPort> charaChange;
  Ref<CharaCommunication> charaCommunication;
  Ref<StoryCataloguePort> scenarioManager;

  // Opens the shop-release dialog when the user level releases items; else clears
  // isItemDialog.
  void ShopReleaseUserLevel(int userLevel) override;
  // True when it opened the shop-release dialog for the intimacy level. A release every
  // character shares opens only for the first character to reach the level.
  bool ShopReleaseIntimacy(int intimacyLevel);
  // The story check for an intimacy level: after the read list has been fetched anew, the
  // first unread story of the character up to the level is announced when the story one
  // below it is read; otherwise the chain ends with the level-up talk on the home screen.
  Task<void> ScenarioRelease(int intimacy);
  // Starts ScenarioRelease on this component (nobody waits for it).
  void StartScenarioRelease(int intimacy) { StartTask(ScenarioRelease(intimacy), "story release"); }
  void CloseLevelUpDialog();

 protected:
  void Start() override;

 private:
  void EndWithTalk();
};

}  // namespace nk
