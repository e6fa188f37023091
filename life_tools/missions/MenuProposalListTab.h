// A list page of the missions screen (the standard missions' "total", the daily missions'
// "daily"): the rows of its list in the user status, sorted claimable first, then not met,
// then claimed (each by id), shown through the recycled list; the claim of one row and of
// all claimable rows, whose replies count the new totals up in the header and, after the OK
// dialog, load the list again. A row's claim in flight, or a claim of all, takes no further
// claim of those rows, so a double tap sends one claim; a claim that ends without a reply
// frees its rows again.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "foundation/scroll/IUIScrollContentData.h"
#include "foundation/status/MenuProposalScrollData.h"
#include "foundation/status/MissionLists.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UIScrollContent.h"
#include "ui/list/UITabContent.h"

namespace nk {

class SetHeaderState;

class MenuProposalListTab : public UITabContent {
 public:
  using Row = std::shared_ptr<MenuProposalScrollData>;

  Ref<UIScrollContent> scroll;
  Ref<SetHeaderState> headerState;
  // The tab's mark: shown while some row is claimable.
  Ref<GameObject> badge;
  // Whether the tab's greeting has played during this visit.
  bool VoicePlayed = false;

  // Gives each row of the list the tab's reload and reward count-up.
  void SetDataList();
  void OnContentActive() override;
  void OnContentDeactive() override;
  // The tab's button: claims every claimable row at once; nothing is sent when none is.
  void OnGetAllReward();
  // Loads the tab's missions again and shows them.
  void OnGetReward();
  void SetRewardDirection(int exp, int coin);
  // A row's claim button. A row already claimed, not claimable or being claimed is left as
  // it is.
  void Claim(const Row& row);
  bool Claiming(int missionId) const { return claiming_.contains(missionId); }
  // Whether some row of the list is claimable now.
  bool SomeClaimable();
  // The list in the user status this tab shows.
  std::vector<Row>& Rows();
  MissionList list() const { return list_; }

 protected:
  explicit MenuProposalListTab(MissionList list) : list_(list) {}
  // The greeting as the tab is shown.
  virtual void PlayGreeting() = 0;
  void PlayVoice(const char* suffix);

 private:
  Task<void> ClaimRows(std::vector<Row> rows, bool all);
  Task<void> Reload();
  void OpenRewardDialog(std::function<void()> after);

  MissionList list_;
  std::set<int> claiming_;
  // The rows as the recycled list refers to them.
  UIScrollContentDataList shown_;
};

}  // namespace nk
