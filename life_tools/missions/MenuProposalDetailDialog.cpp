/*
 * Lays one mission row out in the dialog when it opens, choosing the reward's text and picture by
 * its type. Most pictures are sprites the dialog already holds; the costume icon is loaded by a
 * task that can finish after the dialog was opened for another row. The opening_ counter ties such
 * a load to its opening, so a late result is dropped.
 */
#include "life_tools/missions/MenuProposalDetailDialog.h"

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMasterComponent.h"
#include "life_tools/missions/MissionRowTexts.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void MenuProposalDetailDialog::OnInitialize(const Params& param) {
  // Counted before the check for data, so even an opening without a row makes an earlier icon load
  // stale.
  ++opening_;
  const Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  if (!args.data) return;
  const MenuProposalScrollData& row = *args.data;
  if (titleText) titleText->SetText(row.name);
  if (bodyText) bodyText->SetText(row.body);
  if (progressText) progressText->SetText(ProgressText(row));
  if (progressSlider) {
    // A self-reported mission has no bar; its value is still set below, without raising the
    // slider's change event.
    progressSlider->gameObject().SetActive(!IsSelfReport(row));
    progressSlider->SetValueWithoutNotify(RowProgressRatio(row));
  }
  if (deadlineText) deadlineText->SetText(row.missionEndDate ? DeadlineText(*row.missionEndDate) : "-------");
  // Sets text and picture together for each case; a null sprite hides the icon, so nothing remains
  // from the previous opening.
  const auto show = [this](std::string text, const SpritePtr& sprite) {
    if (rewardText) rewardText->SetText(std::move(text));
    if (!rewardIcon) return;
    rewardIcon->SetSprite(sprite);
    rewardIcon->gameObject().SetActive(sprite != nullptr);
  };
  const std::string value = std::to_string(row.rewardValue);
  switch (row.rewardType) {
    case Constants::PresentType::None:
      show("", nullptr);
      return;
    case Constants::PresentType::Costume:
      // The icon stays hidden until the load below finishes.
      show(value, nullptr);
      StartTask(LoadCostumeIcon(opening_), "MenuProposalDetailDialog.CostumeIcon");
      return;
    case Constants::PresentType::Exp:
      show(value, expSprite);
      return;
    case Constants::PresentType::Intimacy:
      show(value, intimacySprite);
      return;
    case Constants::PresentType::IntimacyAll:
      show(value, intimacyAllSprite);
      return;
    case Constants::PresentType::Coin:
      show(value, coinSprite);
      return;
    case Constants::PresentType::ScenarioFlag:
      show("", scenarioFlagSprite);
      return;
  }
}

Task<void> MenuProposalDetailDialog::LoadCostumeIcon(std::uint64_t opening) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) co_return;
  // Only the wait matters here: the callback ignores the table, since every costume shows the same
  // kCostumeIcon.
  co_await tables->ShopMaster().GetCoroutine([](auto&) {});
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), std::string(kCostumeIcon));
  // Another opening meanwhile shows another mission.
  if (!sprite || !rewardIcon || opening != opening_) co_return;
  rewardIcon->SetSprite(std::move(sprite));
  rewardIcon->gameObject().SetActive(true);
}

void MenuProposalDetailDialog::OnCloseButton() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
