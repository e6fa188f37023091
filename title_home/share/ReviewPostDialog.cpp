/*
 * Handles the buttons of the review dialog and the reward claim behind one of them. A claim sets
 * claiming_ and rests the buttons until the server's answer closes the dialog through CloseSelf.
 */
#include "title_home/share/ReviewPostDialog.h"

#include "foundation/server/ApiResponseReviewPost.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/ButtonEnabled.h"
#include "ui/weblink/WebLink.h"

namespace nk {

void ReviewPostDialog::OnInitialize(const Params& /*param*/) {
  claiming_ = false;
  // CloseSelf clears claiming_ but leaves the buttons resting; they are enabled again here.
  SetButtonsInteractable(true);
}

void ReviewPostDialog::OnReviewClick() {
  if (IsClosing() || claiming_) return;
  WebLink::OpenReviewPage(engine());
  // The claim goes out right after the page is opened and does not wait for a review. Without a
  // server client the dialog stays open and usable.
  ClaimReward();
}

void ReviewPostDialog::ClaimReward() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) {
    Log::Error("Review: no server client in this scene");
    return;
  }
  claiming_ = true;
  SetButtonsInteractable(false);
  HttpAccess::Json json = http->TokenBody();
  // The one code the claim takes for itself: the reward was received before.
  HttpAccess::ApiErrorHandling alreadyReceived = WhileAlive(
      this,
      [this](std::int64_t code) {
        // True leaves the code to the server client, false marks it as dealt with. Once the dialog
        // is gone, the otherwise value leaves the code to the client too.
        if (code != Constants::ErrorCode::REVIEW_ALREADY_RECEIVED) return true;
        CloseSelf();
        return false;
      },
      /*otherwise=*/true);
  StartTask(http->PostCoroutine<ApiResponseReviewPost>(
      Constants::Http::Of(engine()).API_SET_RECEIVE_REVIEW_PRESENT, std::move(json),
      std::function<void(const ApiResponseReviewPost&)>(
          WhileAlive(this, [this](const ApiResponseReviewPost&) { CloseSelf(); })),
      {}, std::move(alreadyReceived)));
}

void ReviewPostDialog::OnLaterClick() {
  if (!IsClosing() && !claiming_) CloseSelf();
}

void ReviewPostDialog::OnNotReviewClick() {
  if (!IsClosing() && !claiming_) CloseSelf();
}

void ReviewPostDialog::OnContactClick() {
  // Needs no claiming_ check, since it neither closes the dialog nor sends a claim.
  if (!IsClosing()) WebLink::OpenContactPage(engine());
}

void ReviewPostDialog::CloseSelf() {
  claiming_ = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void ReviewPostDialog::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : {reviewButton, laterButton, notReviewButton})
    if (button) SetButtonEnabled(*button, interactable);
}

}  // namespace nk
