// The dialogs of the feature help, the review and sharing, as the home scene holds them:
// each builder makes the named objects its dialog expects (buttons named after the dialog,
// "MenuHelpDialogNext", ...) and wires them.
#pragma once

#include "app/scenes/SceneKit.h"
#include "title_home/help/MenuHelpDialog.h"
#include "title_home/share/ReviewPostDialog.h"
#include "title_home/share/SocialPostDialog.h"

namespace nk::scenekit {

inline constexpr Picture kShareFramePicture{"Sprite/Share/share_frame", {}};
inline constexpr Picture kReviewPicture{"Sprite/Share/review_stars", {}};
inline constexpr Picture kPageArrowLeftPicture{"Sprite/Banner/arrow_left", {}};
inline constexpr Picture kPageArrowRightPicture{"Sprite/Banner/arrow_right", {}};

// The pages' frame inside the help dialog: every help picture is drawn at this size.
inline constexpr Vec2 kHelpPageSize{840, 1180};

// "MenuHelpDialog": the title, the pages' window with its strip, the page number, the
// arrows "MenuHelpDialogLeft" and "MenuHelpDialogRight" and the close "MenuHelpDialogClose".
MenuHelpDialog& AddMenuHelpDialog(UIDialogManager& dialogs);
// "SocialPostDialog": the picture, "SocialPostDialogShare" and "SocialPostDialogCancel".
SocialPostDialog& AddSocialPostDialog(UIDialogManager& dialogs);
// "ReviewPostDialog": "ReviewPostDialogReview", "ReviewPostDialogLater",
// "ReviewPostDialogNotReview" and "ReviewPostDialogContact".
ReviewPostDialog& AddReviewPostDialog(UIDialogManager& dialogs);

}  // namespace nk::scenekit
