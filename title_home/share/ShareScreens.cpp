/*
 * Builds the share and review dialogs in code: each function adds the dialog, its texts, pictures
 * and buttons, and ties the buttons to the dialog's own click methods. The buttons a dialog has to
 * rest during a server call are also stored in its fields.
 */
#include "title_home/share/ShareScreens.h"

#include "foundation/assets/ScenePictures.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/Image.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kShareFramePicture{"Sprite/Share/share_frame", {}};
constexpr Picture kReviewPicture{"Sprite/Share/review_stars", {}};

}  // namespace

SocialPostDialog& AddSocialPostDialog(UIDialogManager& dialogs) {
  auto& share = AddDialog<SocialPostDialog>(dialogs, std::string(SocialPostDialog::kDialogName), {kDialogWidth, 1360});
  RectTransform& frame = *share.gameObject().GetComponent<RectTransform>();
  AddDialogText(share, "Title", "この画面をシェアしますか？", {0, 560}, {kDialogTextWidth, 80}, type::kTitle);
  RectTransform& shown = RectTransform::CreateChild(frame.gameObject(), "Picture");
  shown.anchoredPosition = {0, 40};
  // A 9:16 picture is limited by the height of this box: 900 high makes it about 506 wide, since
  // preserveAspect keeps its shape.
  shown.sizeDelta = {760, 900};
  Image& picture = shown.gameObject().AddComponent<Image>();
  picture.preserveAspect = true;
  // The picture is only looked at, so it must not catch touches.
  picture.raycastTarget = false;
  share.m_image = &picture;
  // The click handlers hold the dialog by reference, so it has to outlive its buttons.
  share.shareButton = &AddDialogButton(share, "SocialPostDialogShare", "シェアする", {-210, -560}, [&share] { share.OnClickShare(); });
  share.cancelButton =
      &AddDialogButton(share, "SocialPostDialogCancel", "やめる", {210, -560}, [&share] { share.OnClickCancel(); });
  // TakeSS reads this frame only for the framed form. While no sprite is there, PixelsOf gives an
  // empty bitmap and the margins come out white.
  LoadSpriteInto(share, share.m_shareFrame, kShareFramePicture.path);
  return share;
}

ReviewPostDialog& AddReviewPostDialog(UIDialogManager& dialogs) {
  auto& review = AddDialog<ReviewPostDialog>(dialogs, std::string(ReviewPostDialog::kDialogName), {kDialogWidth, 1180});
  RectTransform& frame = *review.gameObject().GetComponent<RectTransform>();
  AddDialogText(review, "Title", "ぬくりんを応援してください", {0, 470}, {kDialogTextWidth, 80}, type::kTitle);
  AddPicture(frame, "Stars", kReviewPicture, {0, 300}, {560, 180}).raycastTarget = false;
  AddDialogText(review, "Message",
                "いつも使ってくれてありがとう。\nよかったらストアでレビューを書いてね。\nお礼にコインをプレゼントします。",
                {0, 80}, {kDialogTextWidth, 240}, 38);
  review.reviewButton =
      &AddDialogButton(review, "ReviewPostDialogReview", "レビューする", {0, -130}, [&review] { review.OnReviewClick(); });
  // Side by side, each wide enough for its label on one line.
  constexpr Vec2 kSideButton{390, 120};
  // The two positions are 410 apart and each button is 390 wide, which leaves a gap of 20 between
  // them.
  review.laterButton = &AddDialogButton(review, "ReviewPostDialogLater", "あとで", {-205, -290},
                                        [&review] { review.OnLaterClick(); }, kSideButton);
  review.notReviewButton = &AddDialogButton(review, "ReviewPostDialogNotReview", "レビューしない", {205, -290},
                                            [&review] { review.OnNotReviewClick(); }, kSideButton);
  // This button is not kept in a field, so SetButtonsInteractable does not reach it and contact
  // stays available during a claim. Its size is set afterwards through its transform.
  AddDialogButton(review, "ReviewPostDialogContact", "ご意見・お問い合わせ", {0, -450}, [&review] { review.OnContactClick(); })
      .gameObject()
      .GetComponent<RectTransform>()
      ->sizeDelta = {620, 120};
  return review;
}

}  // namespace nk
