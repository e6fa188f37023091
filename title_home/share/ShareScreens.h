// The look of the share and review dialogs, built into the home scene.
#pragma once

#include "title_home/share/ReviewPostDialog.h"
#include "title_home/share/SocialPostDialog.h"

namespace nk {

class UIDialogManager;

// "SocialPostDialog": the picture, "SocialPostDialogShare" and "SocialPostDialogCancel".
SocialPostDialog& AddSocialPostDialog(UIDialogManager& dialogs);
// "ReviewPostDialog": "ReviewPostDialogReview", "ReviewPostDialogLater",
// "ReviewPostDialogNotReview" and "ReviewPostDialogContact".
ReviewPostDialog& AddReviewPostDialog(UIDialogManager& dialogs);

}  // namespace nk
