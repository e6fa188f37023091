/*
 * Keeps the presents tab's list, binds its rows and receives all waiting presents with one
 * request. The presents are shared objects, so a ReceiveFlg set here is seen by whoever else holds
 * them. The flags and receiving_ together decide whether the receive-all button can be pressed,
 * and OnAllReceiveBtn must run again after either changes.
 */
#include "title_home/notice/PresentInfoControl.h"

#include <algorithm>

#include "foundation/master/Localize.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "title_home/notice/NoticeItemControl.h"
#include "title_home/notice/NoticeReplies.h"
#include "title_home/notice/PresentReceipt.h"
#include "ui/header/RewardCountUp.h"
#include "ui/list/RowBinder.h"

namespace nk {

void PresentInfoControl::Initialize(List list) {
  SetList(std::move(list));
  SetPresentInfoList();
}

void PresentInfoControl::SetPresentInfoList() {
  if (!rowTemplate || !content) return;
  BindStackedRows<NoticeItemControl>(*rowTemplate, *content, list_, rows_, [this](NoticeItemControl& item, const auto& present) {
    // Set before Init, so the row already knows its list when Init runs.
    item.presentInfoControl = this;
    item.Init(present);
  });
}

void PresentInfoControl::SetPresentIconIsActive() {
  if (!_newPresentIcon) return;
  // One present still waiting is enough to show the mark; an empty list hides it.
  _newPresentIcon->SetActive(std::any_of(list_.begin(), list_.end(), [](const auto& p) { return !p->ReceiveFlg; }));
}

bool PresentInfoControl::AnyToReceive() const {
  return std::any_of(list_.begin(), list_.end(), [](const auto& p) { return p && !p->ReceiveFlg; });
}

void PresentInfoControl::OnAllReceiveBtn() {
  if (!_receiveBtn) return;
  // Armed while a present waits; once all are in, pressing it would receive nothing.
  _receiveBtn->SetInteractable(AnyToReceive() && !receiving_);
  // This method runs again after each receive-all. Without the removal the handlers would pile up,
  // and after three calls one press would send three requests.
  _receiveBtn->onClick.RemoveAllListeners();
  _receiveBtn->onClick.AddListener(WhileAlive(this, [this] { PresentAllReceive(); }));
}

void PresentInfoControl::PresentAllReceive() {
  if (_newPresentIcon) _newPresentIcon->SetActive(false);
  StartTask(ReceiveAll(), "PresentInfoControl.ReceiveAll");
}

Task<void> PresentInfoControl::ReceiveAll() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  // What arrives: the presents not received before, by name.
  std::vector<std::string> arriving;
  // Collected before the request, because the reply sets every ReceiveFlg and the new arrivals
  // could then no longer be told from the old.
  for (const auto& present : list_)
    if (present && !present->ReceiveFlg) arriving.push_back(present->Title);
  // Set before the wait, so a call to OnAllReceiveBtn in the meantime cannot enable the button
  // again.
  receiving_ = true;
  if (_receiveBtn) _receiveBtn->SetInteractable(false);
  co_await access->PostCoroutine(
      Constants::Http::Of(engine()).API_SET_RECEIVE_PRESENT_ALL, access->TokenBody(),
      WhileAlive(this,
                 [this, arriving](const nlohmann::json& reply) {
                   // Cleared first, and the flags set next, because OnAllReceiveBtn below reads
                   // both. With every present received it leaves the button disabled.
                   receiving_ = false;
                   for (Ref<GameObject>& row : rows_)
                     if (auto* item = row ? row->GetComponent<NoticeItemControl>() : nullptr) item->PresentCallBack();
                   // Every present the list holds is in now, rows beyond the shown ones too.
                   for (const auto& present : list_)
                     if (present) present->ReceiveFlg = true;
                   OnAllReceiveBtn();
                   if (auto totals =
                           NoticeReplies::ReadRewardTotals(reply, UserStatusManager::Of(engine()).character_id))
                     SetRewardDirection(*totals);
                   OpenPresentReceipt(engine(), arriving);
                 }),
      WhileAlive(this, [this](std::int64_t code) {
        Log::Info("error code:{}", code);
        // No ReceiveFlg has changed on this path, so presents that still wait make the button
        // pressable again for another try.
        receiving_ = false;
        OnAllReceiveBtn();
      }));
}

void PresentInfoControl::SetRewardDirection(const RewardTotals& totals) {
  CountUpReward(engine(), headerState.get(), totals);
}

// Clears the rows only; list_ stays, so SetPresentInfoList can build them again.
void PresentInfoControl::PresentInfoListDestroy() { ClearStackedRows(rows_, content.get()); }

}  // namespace nk
