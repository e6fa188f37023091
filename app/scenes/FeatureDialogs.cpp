/*
 * Puts together three dialogs and returns each by reference, so that the calling scene can finish
 * the wiring. A builder registers its dialog with the manager under the dialog class's own name,
 * creates the children, and stores pointers to the parts the dialog works with in its fields.
 * Presses travel the other way, through small handlers that call the dialog's own click methods.
 */
#include "app/scenes/FeatureDialogs.h"

#include "foundation/assets/ScenePictures.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"

namespace nk::scenekit {

// The result is not complete for every use: the home scene sets playTalk and modelController on
// the returned dialog afterwards.
MenuHelpDialog& AddMenuHelpDialog(UIDialogManager& dialogs) {
  auto& help = AddDialog<MenuHelpDialog>(dialogs, std::string(MenuHelpDialog::kDialogName), {960, 1640});
  RectTransform& frame = *help.gameObject().GetComponent<RectTransform>();
  Text& title = AddDialogText(help, "Title", "", {0, 724}, {kDialogTextWidth, 90}, 54);
  // The title starts empty and the dialog receives its Localize component, not the Text.
  help.title_localize = &title.gameObject().AddComponent<Localize>();

  RectTransform& window = RectTransform::CreateChild(frame.gameObject(), "Pages");
  // Centred at 36 and 1180 tall, the window covers y from -554 to 626. That leaves room for the
  // title, which starts at 679, and the page number, which ends at -574.
  window.anchoredPosition = {0, 36};
  window.sizeDelta = kHelpPageSize;
  // Clips whatever lies outside the window, so a page moved aside on the strip is not drawn over
  // the rest of the dialog.
  window.gameObject().AddComponent<RectMask2D>();
  RectTransform& strip = RectTransform::CreateChild(window.gameObject(), "PageStrip");
  strip.sizeDelta = kHelpPageSize;
  help.spawnParent = &strip;
  // The page template hangs under the window beside the strip, so it is not among the strip's own
  // children.
  RectTransform& page = RectTransform::CreateChild(window.gameObject(), "Page");
  page.sizeDelta = kHelpPageSize;
  Image& picture = page.gameObject().AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  page.gameObject().SetActive(false);
  help.spawnImage = &page.gameObject();

  help.pageText = &AddDialogText(help, "PageNumber", "1/1", {0, -604}, {240, 60}, 38);
  Button& left = AddIconButton(frame, "MenuHelpDialogLeft", kPageArrowLeftPicture, {-330, -706}, {120, 120});
  // The arrows are plain icon buttons, so their listeners are tied to the dialog's lifetime here
  // by hand.
  left.onClick.AddListener(WhileAlive(&help, [&help] { help.OnClickLeft(); }));
  Button& right = AddIconButton(frame, "MenuHelpDialogRight", kPageArrowRightPicture, {330, -706}, {120, 120});
  right.onClick.AddListener(WhileAlive(&help, [&help] { help.OnClickRight(); }));
  help.left_button = &left;
  help.right_button = &right;
  help.close_button = &AddDialogButton(help, "MenuHelpDialogClose", "とじる", {0, -706}, [&help] { help.OnClickCancel(); });
  return help;
}

SocialPostDialog& AddSocialPostDialog(UIDialogManager& dialogs) {
  auto& share = AddDialog<SocialPostDialog>(dialogs, std::string(SocialPostDialog::kDialogName), {kDialogWidth, 1360});
  RectTransform& frame = *share.gameObject().GetComponent<RectTransform>();
  AddDialogText(share, "Title", "この画面をシェアしますか？", {0, 560}, {kDialogTextWidth, 80}, 48);
  RectTransform& shown = RectTransform::CreateChild(frame.gameObject(), "Picture");
  shown.anchoredPosition = {0, 40};
  shown.sizeDelta = {760, 900};
  Image& picture = shown.gameObject().AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  share.m_image = &picture;
  share.shareButton = &AddDialogButton(share, "SocialPostDialogShare", "シェアする", {-210, -560}, [&share] { share.OnClickShare(); });
  share.cancelButton =
      &AddDialogButton(share, "SocialPostDialogCancel", "やめる", {210, -560}, [&share] { share.OnClickCancel(); });
  // The frame sprite goes into the dialog's m_shareFrame field; the Image above gets no sprite in
  // this builder.
  LoadSpriteInto(share, share.m_shareFrame, kShareFramePicture.path);
  return share;
}

ReviewPostDialog& AddReviewPostDialog(UIDialogManager& dialogs) {
  auto& review = AddDialog<ReviewPostDialog>(dialogs, std::string(ReviewPostDialog::kDialogName), {kDialogWidth, 1180});
  RectTransform& frame = *review.gameObject().GetComponent<RectTransform>();
  AddDialogText(review, "Title", "ぬくりんを応援してください", {0, 470}, {kDialogTextWidth, 80}, 48);
  AddPicture(frame, "Stars", kReviewPicture, {0, 300}, {560, 180}).raycastTarget = false;
  AddDialogText(review, "Message",
                "いつも使ってくれてありがとう。\nよかったらストアでレビューを書いてね。\nお礼にコインをプレゼントします。",
                {0, 80}, {kDialogTextWidth, 240}, 38);
  review.reviewButton =
      &AddDialogButton(review, "ReviewPostDialogReview", "レビューする", {0, -130}, [&review] { review.OnReviewClick(); });
  review.laterButton = &AddDialogButton(review, "ReviewPostDialogLater", "あとで", {-210, -290}, [&review] { review.OnLaterClick(); });
  review.notReviewButton = &AddDialogButton(review, "ReviewPostDialogNotReview", "レビューしない", {210, -290},
                                            [&review] { review.OnNotReviewClick(); });
  // The contact button is resized after it is made, to 620 by 120. Its pointer is not stored,
  // unlike those of the three buttons above.
  AddDialogButton(review, "ReviewPostDialogContact", "ご意見・お問い合わせ", {0, -450}, [&review] { review.OnContactClick(); })
      .gameObject()
      .GetComponent<RectTransform>()
      ->sizeDelta = {620, 120};
  return review;
}

}  // namespace nk::scenekit
