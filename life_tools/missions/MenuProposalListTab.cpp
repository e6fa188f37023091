/*
 * Runs a mission list from sorting to claiming, working directly on the rows kept in the user
 * status. A claim marks its ids in claiming_, sends them, counts the reward up and opens the OK
 * dialog; confirming it empties the list and fetches it again. Reload then gives the new rows
 * their callbacks, sets the badge and shows the page, in that order. SetDataList must have run
 * before a single claim for its reward count-up and reload to happen, as these go through the
 * row's own callbacks.
 */
#include "life_tools/missions/MenuProposalListTab.h"

#include <algorithm>
#include <utility>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/missions/MissionVoice.h"
#include "platform/core/Log.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/RewardCountUp.h"
#include "ui/header/RewardTotals.h"

namespace nk {
namespace {

// The numeric order is the display order, as the sort compares these values.
enum class SortKey { Claimable = 0, NotMet = 1, Claimed = 2 };

// A clearFlag other than 0 or 1 sorts as NotMet, whatever the condition says.
SortKey KeyOf(Engine& engine, MenuProposalScrollData& row) {
  if (row.clearFlag == 1) return SortKey::Claimed;
  if (row.clearFlag == 0 && row.isConditionsClear(engine)) return SortKey::Claimable;
  return SortKey::NotMet;
}

bool Claimable(Engine& engine, MenuProposalScrollData& row) { return row.clearFlag == 0 && row.isConditionsClear(engine); }

HttpAccess::Json ClaimEntry(int id) { return HttpAccess::Json{{"mission_id", id}, {"clear_flg", 1}}; }

}  // namespace

// Returns the shared list itself, so sorting or clearing it here changes the user status.
std::vector<MenuProposalListTab::Row>& MenuProposalListTab::Rows() {
  UserStatusManager& status = UserStatusManager::Of(engine());
  return list_ == MissionList::Standard ? status.totalMissionData : status.dailyMissionData;
}

bool MenuProposalListTab::SomeClaimable() {
  return std::ranges::any_of(Rows(), [this](const Row& row) { return row && Claimable(engine(), *row); });
}

void MenuProposalListTab::SetDataList() {
  for (const Row& row : Rows()) {
    if (!row) continue;
    // The rows are shared with the user status and can outlive this tab, hence the WhileAlive
    // wrapping.
    row->onComplete = WhileAlive(this, [this] { OnGetReward(); });
    row->rewardDirection = WhileAlive(this, [this](int exp, int coin) { SetRewardDirection(exp, coin); });
  }
}

void MenuProposalListTab::OnContentActive() {
  std::vector<Row>& rows = Rows();
  // Null rows go first, because the key and the comparison below dereference each row.
  std::erase(rows, nullptr);
  // Keys are taken once, before sorting, so the order cannot shift while rows are compared.
  // Claimed id 2, unmet id 3 and claimable id 5 end up as 5, 3, 2.
  std::vector<std::pair<SortKey, Row>> keyed;
  keyed.reserve(rows.size());
  for (const Row& row : rows) keyed.emplace_back(KeyOf(engine(), *row), row);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second->id < b.second->id;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].second;
  shown_.assign(rows.begin(), rows.end());
  if (scroll) {
    scroll->Release();
    scroll->Initialize(shown_);
  }
  PlayGreeting();
}

void MenuProposalListTab::OnContentDeactive() {
  if (scroll) scroll->Release();
}

void MenuProposalListTab::PlayVoice(const char* suffix) {
  VoicePlayed = true;
  PlayMissionVoice(engine(), suffix);
}

void MenuProposalListTab::Claim(const Row& row) {
  if (!row || row->clearFlag != 0 || claiming_.contains(row->id) || !Claimable(engine(), *row)) return;
  // Marked before the task starts, so a second tap already finds the id here.
  claiming_.insert(row->id);
  StartTask(ClaimRows({row}, false), "MenuProposal.Claim");
}

void MenuProposalListTab::OnGetAllReward() {
  std::vector<Row> rows;
  for (const Row& row : Rows()) {
    if (!row || row->clearFlag != 0 || claiming_.contains(row->id) || !Claimable(engine(), *row)) continue;
    row->progress = row->missionValue;
    rows.push_back(row);
  }
  if (rows.empty()) return;
  for (const Row& row : rows) claiming_.insert(row->id);
  StartTask(ClaimRows(std::move(rows), true), "MenuProposal.ClaimAll");
}

Task<void> MenuProposalListTab::ClaimRows(std::vector<Row> rows, bool all) {
  HttpAccess* http = HttpAccess::InScene(engine());
  // Refers to the coroutine's own copy of the rows, which lives until the coroutine ends.
  const auto release = [this, &rows] {
    for (const Row& row : rows) claiming_.erase(row->id);
  };
  if (!http) {
    release();
    co_return;
  }
  const Constants::Http& api = Constants::Http::Of(engine());
  const bool standard = list_ == MissionList::Standard;
  if (standard) {
    if (RepositoryManager* repositories = RepositoryManager::InScene(engine()))
      if (repositories->cacheRepository.missionRecord)
        repositories->cacheRepository.missionRecord->standard_mission_clear += static_cast<int>(rows.size());
  }
  HttpAccess::Json body = http->TokenBody();
  std::string endpoint;
  // The batch endpoint gets an array even for one row, the single endpoint a bare object.
  if (all) {
    HttpAccess::Json entries = HttpAccess::Json::array();
    for (const Row& row : rows) entries.push_back(ClaimEntry(row->id));
    body["mission"] = std::move(entries);
    endpoint = standard ? api.API_SET_STANDARD_MISSIONS : api.API_SET_DAILY_MISSIONS;
  } else {
    body["mission"] = ClaimEntry(rows.front()->id);
    endpoint = standard ? api.API_SET_STANDARD_MISSION : api.API_SET_DAILY_MISSION;
  }
  const ServerReply<nlohmann::json> reply = co_await http->Call(std::move(endpoint), std::move(body));
  if (!reply) {
    // The rows stay claimable.
    release();
    co_return;
  }
  const int exp = ReplyNumber<int>(*reply, "exp", "MenuProposal");
  const int coin = ReplyNumber<int>(*reply, "coin", "MenuProposal");
  // After a successful reply the ids stay in claiming_ until Reload clears them, so rows still
  // visible behind the dialog cannot be claimed twice.
  if (all) {
    SetRewardDirection(exp, coin);
    OpenRewardDialog(WhileAlive(this, [this] { OnGetReward(); }));
    co_return;
  }
  const Row& row = rows.front();
  if (row->rewardDirection) row->rewardDirection(exp, coin);
  // Captures the shared pointer by value, since the rows vector is gone by the time the dialog is
  // answered.
  OpenRewardDialog([row] {
    if (row->onComplete) row->onComplete();
  });
}

void MenuProposalListTab::OpenRewardDialog(std::function<void()> after) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  // Without a dialog manager the follow-up runs at once, so the list is still reloaded.
  if (!dialogs) {
    after();
    return;
  }
  dialogs->Open<OKDialog>({.title = Localize::TextOf(engine(), "menu_proposal_reward"),
                           .message = Localize::TextOf(engine(), "menu_proposal_reward_message"),
                           .onButtonClick = WhileAlive(dialogs, [dialogs, after = std::move(after)] {
                             dialogs->Close();
                             after();
                           })});
}

void MenuProposalListTab::SetRewardDirection(int exp, int coin) {
  CountUpReward(engine(), headerState.get(), RewardTotals{exp, coin, std::nullopt});
}

void MenuProposalListTab::OnGetReward() {
  Rows().clear();
  shown_.clear();
  if (scroll) scroll->Release();
  StartTask(Reload(), "MenuProposal.Reload");
}

Task<void> MenuProposalListTab::Reload() {
  const bool filled = co_await FetchMissionList(engine(), list_);
  // Cleared whether or not the fetch succeeded, so no id stays blocked by a finished claim.
  claiming_.clear();
  if (!filled) co_return;
  // The list was emptied before the fetch, so its rows need their callbacks before they are shown.
  SetDataList();
  // Set before OnContentActive, because the daily tab's greeting checks whether the badge is
  // active.
  if (badge) badge->SetActive(SomeClaimable());
  OnContentActive();
}

}  // namespace nk
