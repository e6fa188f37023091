/*
 * Binds a recycled row view to one mission at a time and passes its taps on: details open a
 * dialog, a claim goes to the tab, which decides whether to send it. Each binding settles the
 * row's progress first, then derives the buttons, cover, texts and bar from it. Costume icons
 * arrive later from a task, so binding_ records which row the view shows and keeps a late icon off
 * another one.
 */
#include "life_tools/missions/MenuProposalScrollView.h"

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMaster.h"
#include "foundation/master/ShopMasterComponent.h"
#include "life_tools/missions/MenuProposalDetailDialog.h"
#include "life_tools/missions/MenuProposalListTab.h"
#include "life_tools/missions/MissionRowTexts.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void MenuProposalScrollView::Awake() {
  // A copy of the template must not call the template's view.
  for (const Ref<Button>& button : {infoButton, completeButton})
    if (button) button->onClick.RemoveAllListeners();
  if (infoButton) infoButton->onClick.AddListener(WhileAlive(this, [this] { OnButtonInfo(); }));
  if (completeButton) completeButton->onClick.AddListener(WhileAlive(this, [this] { OnButtonComplete(); }));
}

// Points a copy's references at its own child objects instead of the template's. A new reference
// to a child needs a line here; tab and the sprites are not remapped.
void MenuProposalScrollView::RemapReferences(const CloneMap& map) {
  map.Remap(infoButton);
  map.Remap(completeButton);
  map.Remap(clearText);
  map.Remap(grayOut);
  map.Remap(missionText);
  map.Remap(progressBar);
  map.Remap(deadlineText);
  map.Remap(deadlineTextLabel);
  map.Remap(rewardValueText);
  map.Remap(rewardIcon);
}

void MenuProposalScrollView::OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) {
  // Data of another type gives null here, and the view then keeps its look while both button
  // handlers do nothing.
  missionData = std::dynamic_pointer_cast<MenuProposalScrollData>(data);
  // Counted before the null check, so unbinding also makes a pending icon load stale.
  ++binding_;
  if (!missionData) return;
  MenuProposalScrollData& row = *missionData;
  // Comes first because the button choice below needs its result: an unclaimed row shows exactly
  // one of the two buttons, a claimed row neither.
  achieved = SettleRowProgress(engine(), row);
  const bool claimed = row.clearFlag != 0;
  if (infoButton) infoButton->gameObject().SetActive(!claimed && !achieved);
  if (completeButton) completeButton->gameObject().SetActive(!claimed && achieved);
  if (clearText) clearText->SetActive(claimed);
  if (grayOut) grayOut->SetActive(claimed);
  if (missionText) missionText->SetText(row.name);
  if (progressBar) {
    progressBar->gameObject().SetActive(!IsSelfReport(row));
    progressBar->SetValueWithoutNotify(RowProgressRatio(row));
  }
  if (deadlineTextLabel) deadlineTextLabel->SetActive(row.missionEndDate.has_value());
  if (deadlineText) deadlineText->SetText(row.missionEndDate ? DeadlineText(*row.missionEndDate) : std::string());
  if (rewardValueText) rewardValueText->SetText(std::to_string(row.rewardValue));
  // Everything below only concerns the icon.
  if (!rewardIcon) return;
  switch (row.rewardType) {
    case Constants::PresentType::Costume:
      // For a costume the reward value is the shop item's id, used to look up its icon.
      StartTask(LoadCostumeIcon(row.rewardValue, binding_), "MenuProposalScrollView.CostumeIcon");
      return;
    case Constants::PresentType::Exp:
      rewardIcon->SetSprite(expSprite);
      return;
    case Constants::PresentType::Intimacy:
    // Both intimacy rewards share one picture here, while the detail dialog has one for each.
    case Constants::PresentType::IntimacyAll:
      rewardIcon->SetSprite(intimacySprite);
      return;
    case Constants::PresentType::Coin:
      rewardIcon->SetSprite(coinSprite);
      return;
    case Constants::PresentType::ScenarioFlag:
      Log::Info("this reward type does not correspond to set texture");
      return;
    case Constants::PresentType::None:
      return;
  }
}

Task<void> MenuProposalScrollView::LoadCostumeIcon(int itemId, std::uint64_t binding) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) co_return;
  std::string icon;
  // The callback fills this coroutine's own string, which stays alive across the wait; an empty
  // name ends the load without touching the icon.
  co_await tables->ShopMaster().GetCoroutine([&](ShopMaster& shop) { icon = shop.GetIconName(itemId); });
  if (icon.empty()) co_return;
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), icon);
  // A view rebound meanwhile shows another row.
  if (sprite && rewardIcon && binding == binding_) rewardIcon->SetSprite(std::move(sprite));
}

void MenuProposalScrollView::OnButtonInfo() {
  if (!missionData) return;
  UIDialogManager::OpenInScene<MenuProposalDetailDialog>(engine(), {.data = missionData});
}

void MenuProposalScrollView::OnButtonComplete() {
  // No check for a running claim is needed here: Claim itself ignores rows already claimed, in
  // flight or not claimable.
  if (missionData && tab) tab->Claim(missionData);
}

}  // namespace nk
