// The presents tab's list: a row for every present, the list's indicator (shown while some
// present is not received) and the receive-all button, which receives every present at
// once and counts the reward up in the status header.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/notice/PresentContents.h"

namespace nk {

class SetHeaderState;
struct RewardTotals;

class PresentInfoControl final : public Component {
 public:
  using List = std::vector<std::shared_ptr<PresentContents>>;

  Ref<GameObject> rowTemplate;
  Ref<RectTransform> content;
  Ref<GameObject> _newPresentIcon;
  Ref<Button> _receiveBtn;
  Ref<SetHeaderState> headerState;

  void Initialize(List list);
  void SetList(List list) { list_ = std::move(list); }
  void SetPresentInfoList();
  void SetPresentIconIsActive();
  // The receive-all button: interactable while a present waits and no receive-all is on its
  // way, with PresentAllReceive as its one handler.
  void OnAllReceiveBtn();
  void PresentAllReceive();
  void PresentInfoListDestroy();
  void SetRewardDirection(const RewardTotals& totals);

  const List& list() const { return list_; }
  // A present of the list not received yet.
  bool AnyToReceive() const;
  const std::vector<Ref<GameObject>>& rows() const { return rows_; }

 private:
  Task<void> ReceiveAll();

  List list_;
  // A receive-all is on its way.
  bool receiving_ = false;
  std::vector<Ref<GameObject>> rows_;
};

}  // namespace nk
