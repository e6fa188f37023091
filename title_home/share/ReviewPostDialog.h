// "ReviewPostDialog": asks the user to review the app. Review opens the app's page in the
// store and claims the review reward from the server (set_receive_review_present.php); the
// dialog closes itself on success, and just as quietly when the reward was received before
// (20020001); any other failure goes to the server client's dialogs, which send again.
// While the claim is on its way the dialog's buttons rest, so it cannot close early or
// claim twice. Later and No close it; Contact opens the contact form and keeps it open. The
// reward is not shown here: the status shows it from its next refresh.
#pragma once

#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class ReviewPostDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ReviewPostDialog";

  Ref<Button> reviewButton;
  Ref<Button> laterButton;
  Ref<Button> notReviewButton;

  bool IsClaiming() const { return claiming_; }

  void OnReviewClick();
  void OnLaterClick();
  void OnNotReviewClick();
  void OnContactClick();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  // SetReceiveReviewPresntAPI: posts the claim and waits for its outcome.
  void ClaimReward();
  void CloseSelf();
  void SetButtonsInteractable(bool interactable);

  bool claiming_ = false;
};

}  // namespace nk
