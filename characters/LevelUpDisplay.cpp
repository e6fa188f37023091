/*
 * Decides what a new level releases and opens the matching dialog. The two shop methods look the
 * level up as a stage of the release table, while ScenarioRelease awaits the story catalogue and
 * picks the next story. Flags in the user repository carry the progress: a dialog flag goes up
 * before an intimacy or story dialog opens, and EndWithTalk lowers isIntimacyUpAnim when no story
 * dialog follows. Without tables, catalogue or dialog manager the outcome is simply that nothing
 * is released.
 */
#include "characters/LevelUpDisplay.h"

#include <fmt/format.h>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/ShopReleaseTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// A stage's column, 0 for a stage the table lacks (or while it loads).
int ReleaseColumn(ShopReleaseTableComponent& table, int stage, int (ShopReleaseTableComponent::*column)(int)) {
  // Asked first so that a stage without a row gives 0 quietly; an error while reading the column
  // is logged by the catch below.
  if (!table.GetStage(stage)) return 0;
  try {
    return (table.*column)(stage);
  } catch (const MasterDataError& e) {
    Log::Warning("LevelUpDisplay: {}", e.what());
    return 0;
  }
}

// The message of the story-release dialog.
std::string ReleaseMessage(const std::string& name, const std::string& title) {
  // Says that the individual story with this title, of the character with this name, has been
  // released.
  return name + "の個別ストーリー" + title + "が解放されました。";
}

}  // namespace

void LevelUpDisplay::Start() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  // Asked once so that the table is loaded before the first level-up.
  ReleaseColumn(tables->ShopReleaseComponent(), 1, &ShopReleaseTableComponent::GetLevel);
  ReleaseColumn(tables->ShopReleaseComponent(), 1, &ShopReleaseTableComponent::GetIntimacy);
}

void LevelUpDisplay::ShopReleaseUserLevel(int userLevel) {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (tables && ReleaseColumn(tables->ShopReleaseComponent(), userLevel, &ShopReleaseTableComponent::GetLevel) > 0) {
    Log::Info("LevelUpDisplay: user level {} releases shop items", userLevel);
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) {
      dialogs->Open(kShopReleaseDialog);
      return;
    }
  }
  // Reached when the level releases nothing or there is no dialog manager. When the dialog does
  // open, the flag stays as it was; this method never raises it, unlike ShopReleaseIntimacy.
  if (user) user->isItemDialog = false;
}

bool LevelUpDisplay::ShopReleaseIntimacy(int intimacyLevel) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return false;
  ShopReleaseTableComponent& releases = tables->ShopReleaseComponent();
  // On false SetClose goes on to the story check, so false must mean that no shop dialog was
  // opened.
  if (ReleaseColumn(releases, intimacyLevel, &ShopReleaseTableComponent::GetIntimacy) <= 0) return false;
  // A stage with a common release is shared between the characters: it is not announced again once
  // another character is above this level.
  if (ReleaseColumn(releases, intimacyLevel, &ShopReleaseTableComponent::GetCommon) > 0) {
    const UserStatusManager& status = UserStatusManager::Of(engine());
    CharaIntimacyTableComponent& ladder = tables->IntimacyTable();
    for (std::size_t i = 0; i < status.intimacy.size(); ++i) {
      const int id = static_cast<int>(i) + 1;
      if (id == status.character_id) continue;
      // The character's level: the lowest whose threshold its intimacy is below; 999 beyond
      // the ladder. The walk stops at the top level, so a ladder without an end never loops.
      int level = 1;
      while (level < SetHeaderState::CHARA_INTIMACY_MAX) {
        const int next = ladder.GetUserNextIntimacy(level);
        // With thresholds 100 and 250, an intimacy of 120 passes the first and stops below the
        // second, which makes level 2. An intimacy of 250 goes on to at least level 3 and so bars
        // a shared release of level 2.
        if (next <= 0 || status.intimacy[i] < next) break;
        ++level;
      }
      // Tells the two ways out of the walk apart: a threshold of 0 or less marks the end of the
      // ladder, not the level reached so far.
      if (ladder.GetUserNextIntimacy(level) <= 0) level = SetHeaderState::CHARA_INTIMACY_MAX;
      if (level > intimacyLevel) {
        Log::Info("LevelUpDisplay: the shared release of level {} came with character {}", intimacyLevel, id);
        return false;
      }
    }
  }
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return false;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isItemDialog = true;
  dialogs->Open(kShopReleaseDialog);
  return true;
}

Task<void> LevelUpDisplay::ScenarioRelease(int level) {
  if (!scenarioManager) {
    Log::Warning("LevelUpDisplay: no story catalogue; no story is released");
    EndWithTalk();
    co_return;
  }
  co_await scenarioManager->GetReadingScenario();
  DataTableManager* tables = DataTableManager::InScene(engine());
  const int chosen = charaChange ? charaChange->SelectCharaID() : UserStatusManager::Of(engine()).character_id;
  // Stays "None" when there are no tables or the lookup throws, and the story list is then asked
  // for under that name.
  std::string name = "None";
  try {
    if (tables) name = tables->CharMaster().GetCharName(chosen);
  } catch (const MasterDataError& e) {
    Log::Warning("LevelUpDisplay: {}", e.what());
  }
  const std::vector<IndividualScenario> list = scenarioManager->GetIndividualScenarioList(name);
  std::size_t count = 0;
  std::size_t walked = 0;
  for (const IndividualScenario& story : list) {
    // Relies on the list being in ascending order of required level; a reachable story behind an
    // unreachable one would not be counted.
    if (story.GetQualificationLV() > level) break;
    ++walked;
    if (scenarioManager->GetCheckedFlg(story.GetScenarioId())) ++count;
  }
  if (count < list.size()) {
    // The number of read stories serves as the index of the next one, which holds while the read
    // ones lie at the front. Take required levels 2, 5 and 8 at level 5: with one read the
    // candidate is the second story; with two read it is the third, which the level test below
    // refuses.
    const IndividualScenario& candidate = list[count];
    // The story one below the candidate, by number; an id that is no number has none.
    bool previousRead = false;
    try {
      // Story 1002 needs 1001 to be read. stoll throws both for text that starts with no number
      // and for one too large, and either leaves previousRead false.
      previousRead = scenarioManager->GetCheckedFlg(std::to_string(std::stoll(candidate.GetScenarioId()) - 1));
    } catch (const std::exception&) {
      Log::Warning("LevelUpDisplay: story id \"{}\" is no number", candidate.GetScenarioId());
    }
    if (level >= candidate.GetQualificationLV() && previousRead) {
      UIDialogManager* dialogs = UIDialogManager::InScene(engine());
      if (dialogs) {
        if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isScenarioDialog = true;
        Log::Info("LevelUpDisplay: story {} released at level {}", candidate.GetScenarioId(), level);
        dialogs->Open(kStoryReleaseDialog,
                      MakeParams({{"messageText", ReleaseMessage(name, candidate.GetScenarioName())}}));
        // Leaves without EndWithTalk, so isIntimacyUpAnim stays up and no talk is started from
        // here while the dialog shows.
        co_return;
      }
    }
  }
  Log::Info("LevelUpDisplay: no story to release at level {} ({} of {} read)", level, count, walked);
  EndWithTalk();
}

void LevelUpDisplay::EndWithTalk() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  user->isScenarioDialog = false;
  user->isIntimacyUpAnim = false;
  // The flags above fall on any screen; only the talk needs the home screen. Its level comes from
  // the header state, not from the level that ScenarioRelease checked.
  if (user->isHomeActive && charaCommunication && setHeaderState)
    charaCommunication->IntimacyLevelUpVoice(setHeaderState->intimacyLevel);
}

void LevelUpDisplay::CloseLevelUpDialog() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
