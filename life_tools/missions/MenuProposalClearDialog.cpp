/*
 * Fills the dialog from the passed arguments through a table indexed by reward type, and reports
 * its closing through the stored onClose.
 */
#include "life_tools/missions/MenuProposalClearDialog.h"

#include <array>

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void MenuProposalClearDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  if (titleText) titleText->SetText(args.data ? args.data->name : std::string());
  onClose = args.onClose;
  // Indexed by rewardType, where the null first entry means no picture: type 5 with value 300
  // shows "300" and coinSprite, type 6 shows scenarioFlagSprite without text.
  const std::array<const SpritePtr*, 7> pictures = {
      nullptr, &costumeSprite, &expSprite, &intimacySprite, &intimacyAllSprite, &coinSprite, &scenarioFlagSprite};
  // Keeps the index inside the table; title and onClose are already set by then.
  if (args.rewardType < 0 || args.rewardType > 6) return;
  const SpritePtr* picture = pictures[static_cast<std::size_t>(args.rewardType)];
  const bool amount = args.rewardType >= 1 && args.rewardType <= 5;
  if (rewardText) rewardText->SetText(amount ? std::to_string(args.rewardValue) : std::string());
  if (!rewardIcon) return;
  rewardIcon->SetSprite(picture ? *picture : nullptr);
  rewardIcon->gameObject().SetActive(picture != nullptr);
}

void MenuProposalClearDialog::OnCloseButton() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
  if (onClose) onClose();
}

}  // namespace nk
