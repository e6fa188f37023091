// The share picture taken from the drawn screen, the share dialog's report to the server
// and the hand-over to the share plug-in, and the review dialog, against the local server.
#include "title_home/share/SocialPostDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "ui/kit/SceneKit.h"
#include "foundation/device/SocialPost.h"
#include "foundation/settings/SettingsService.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Scene.h"
#include "platform/device/ShareBridge.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/ScreenCaptures.h"
#include "tests/support/Stepping.h"
#include "title_home/share/HomeShareButton.h"
#include "title_home/share/ReviewPostDialog.h"
#include "title_home/share/ShareCapture.h"
#include "ui/touch/TapEffect.h"
#include "ui/widgets/FullScreenControl.h"

namespace nk {
namespace {

using localserver::Fault;
using testing::HttpAccessFixture;

// Three clearly different opaque colours, so that one pixel tells which layer it came from.
constexpr Rgba8 kBackground{40, 120, 200, 255};
constexpr Rgba8 kButton{250, 60, 60, 255};
constexpr Rgba8 kFrame{240, 200, 150, 255};
constexpr const char* kShareText = "今日もぬくぬく、いいお湯でした。 #ぬくりん";

// One row of the text table, key and text parted by a comma. The share test expects this text as
// the first argument of the plug-in's call.
HttpAccessFixture::Options WithShareText() {
  HttpAccessFixture::Options options;
  options.texts = std::string("sns_share_text,") + kShareText + "\r\n";
  return options;
}

// Dividing by 255 lets the renderer arrive at the same byte again, which the exact pixel
// comparisons below depend on.
Color ColourOf(Rgba8 c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1); }

class Host : public Component {};

// A screen of one colour with a share button on it, the touch effect, the dialogs and the
// share plug-in's wrapper, in the client fixture's engine.
struct ShareScene {
  // Declared first because engine, scene and host are taken from it in turn, in the order of
  // declaration.
  HttpAccessFixture http{WithShareText()};
  Engine& engine = *http.engine;
  Scene& scene = engine.scenes().active();
  Host& host = scene.CreateObject("Host").AddComponent<Host>();
  GameObject* button = nullptr;
  TapEffect* tapEffect = nullptr;
  UIDialogManager* dialogs = nullptr;
  SocialPostDialog* share = nullptr;
  ReviewPostDialog* review = nullptr;
  testing::ScreenCaptures captures;

  ShareScene() {
    RectTransform& canvas = kit::CreateCanvas(scene, "Canvas");
    // Fills the whole canvas, so a pixel that nothing else covers has the background colour.
    RectTransform& back = RectTransform::CreateChild(canvas.gameObject(), "Back");
    back.StretchToParent();
    back.gameObject().AddComponent<Image>().SetColor(ColourOf(kBackground));
    RectTransform& shareButton = RectTransform::CreateChild(canvas.gameObject(), "ShareButton");
    // Large enough to cover the middle of the screen, pixel (540, 960), where the tests look for
    // the button.
    shareButton.sizeDelta = {200, 200};
    shareButton.gameObject().AddComponent<Image>().SetColor(ColourOf(kButton));
    button = &shareButton.gameObject();
    RectTransform& taps = kit::CreateCanvas(scene, "TapEffectCanvas", 1100);
    tapEffect = &taps.gameObject().AddComponent<TapEffect>();
    tapEffect->tapEffect = &kit::AddTapBubbles(RectTransform::CreateChild(taps.gameObject(), "TapEffect"));
    scene.CreateObject("SocialPost").AddComponent<SocialPost>();

    dialogs = &kit::CreateDialogManager(scene);
    kit::AddGenericDialogs(*dialogs);
    share = &kit::AddDialog<SocialPostDialog>(*dialogs, "SocialPostDialog");
    share->m_image = &kit::AddDialogText(*share, "Picture", "", {0, 80}, {540, 540}).gameObject().AddComponent<Image>();
    // The button callbacks hold `this`, so a ShareScene must stay where it was built: a copy or a
    // move would leave them pointing at the old one.
    share->shareButton = &kit::AddDialogButton(*share, "Share", "シェア", {-210, -280}, [this] { share->OnClickShare(); });
    share->cancelButton = &kit::AddDialogButton(*share, "Cancel", "やめる", {210, -280}, [this] { share->OnClickCancel(); });
    // TakeSS hides the objects in this list for the length of the capture.
    share->m_hiddenObj.push_back(button);
    // Half of 1080 by 1350 in each direction, so the framed form has to scale the frame up by two.
    share->m_shareFrame = Sprite::Make("frame", {540, 675},
                                       std::make_shared<PixelTexture>("frame", 540, 675, Bitmap(540, 675, kFrame).TakeBytes()));
    review = &kit::AddDialog<ReviewPostDialog>(*dialogs, "ReviewPostDialog");
    review->reviewButton = &kit::AddDialogButton(*review, "Review", "レビューする", {0, 0}, [this] { review->OnReviewClick(); });
    review->laterButton = &kit::AddDialogButton(*review, "Later", "あとで", {-210, -200}, [this] { review->OnLaterClick(); });
    // The step length from the testing namespace; the unqualified name is the frame's colour here.
    engine.Step(testing::kFrame);
  }

  // TakeSS run as a task of the host, its picture kept.
  std::optional<SocialPostDialog::Picture> Capture(bool framed) {
    // Stays empty when TakeSS never calls back, and may also hold a null picture when it does. The
    // tests therefore check both the optional and the pointer in it.
    std::optional<SocialPostDialog::Picture> got;
    host.StartTask(share->TakeSS("share.png", framed, [&got](SocialPostDialog::Picture p) { got = std::move(p); }));
    // The task runs up to its first wait inside StartTask, so the capture is marked as running and
    // the touch effect is hidden before any frame is drawn.
    EXPECT_TRUE(share->IsCapImage());
    EXPECT_FALSE(tapEffect->tapEffect->gameObject().activeSelf()) << "no touch effect in the picture";
    // Steps through `captures`, which also draws and answers the request. Stepping the engine
    // alone would leave the capture unanswered.
    EXPECT_TRUE(captures.StepUntil(engine, [&] { return !share->IsCapImage(); }, 60));
    return got;
  }
  // Copies the texture's bytes into a Bitmap, so that it can be read by pixel and compared with a
  // decoded file.
  Bitmap Pixels(const SocialPostDialog::Picture& p) {
    const auto bytes = p->pixels();
    return Bitmap(p->width(), p->height(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  std::filesystem::path SharePng() { return SettingsService::Of(engine).settings.DataFolder() / "share.png"; }
};

TEST(SocialPostDialog, TakesTheDrawnScreenWithoutTheHiddenObjectsAndWritesItAsPng) {
  ShareScene s;
  // An alpha other than 1, to prove that TakeSS puts back the value it found and does not simply
  // set full visibility.
  s.button->AddComponent<CanvasGroup>().SetAlpha(0.8f);
  const auto picture = s.Capture(false);
  ASSERT_TRUE(picture && *picture);
  const Bitmap pixels = s.Pixels(*picture);
  ASSERT_EQ(pixels.width(), 1080);
  ASSERT_EQ(pixels.height(), 1920);
  EXPECT_EQ(pixels.At(540, 960), kBackground) << "the share button is not in the picture";
  EXPECT_EQ(pixels.At(10, 10), kBackground);
  // The file holds exactly the pixels handed on, which are the frame the renderer drew.
  const auto file = PngCodec::Read(s.SharePng());
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, pixels);
  EXPECT_EQ(s.share->SharePath(), s.SharePng());
  // Must stand before the renderer's Capture below, which draws a new frame with the button in it.
  // At 1080 by 1920 the 9:16 part is the whole screen.
  EXPECT_EQ(ShareCapture::NineSixteen(s.captures.renderer()->ReadPixels()), pixels);
  // Everything is shown again as it was.
  EXPECT_FLOAT_EQ(s.button->GetComponent<CanvasGroup>()->alpha(), 0.8f);
  EXPECT_TRUE(s.tapEffect->tapEffect->gameObject().activeSelf());
  // A fresh frame. With alpha 0.8 ordinary blending gives a red of 250 * 0.8 + 40 * 0.2 = 208,
  // neither the button's colour nor the background's, so the test asks only that it is not the
  // background.
  EXPECT_NE(s.captures.renderer()->Capture(s.engine).At(540, 960), kBackground) << "the button is back";
}

TEST(SocialPostDialog, ATallScreenGivesItsMiddleAndTheFramedFormLaysItIntoTheFrame) {
  ShareScene s;
  // 480 rows more than 9:16 needs, so 240 are cut at the top and 240 at the bottom.
  Screen::Of(s.engine).SetSize(1080, 2400);
  const auto tall = s.Capture(false);
  ASSERT_TRUE(tall && *tall);
  EXPECT_EQ((*tall)->width(), 1080);
  EXPECT_EQ((*tall)->height(), 1920);
  const auto framed = s.Capture(true);
  ASSERT_TRUE(framed && *framed);
  const Bitmap pixels = s.Pixels(*framed);
  ASSERT_EQ(pixels.width(), 1080);
  ASSERT_EQ(pixels.height(), 1350);
  // The picture lies in columns 160 to 919 of the framed form. Columns 80 and 1000 are therefore
  // frame, and column 200 is picture.
  EXPECT_EQ(pixels.At(80, 600), kFrame);
  EXPECT_EQ(pixels.At(1000, 600), kFrame);
  EXPECT_EQ(pixels.At(200, 100), kBackground);
  EXPECT_EQ(*PngCodec::Read(s.SharePng()), pixels) << "the later capture replaces the file";
}

TEST(SocialPostDialog, WithoutAFrontEndNoPictureIsHandedOnAndEverythingComesBack) {
  ShareScene s;
  bool called = false;
  s.host.StartTask(s.share->TakeSS("share.png", false, [&](SocialPostDialog::Picture) { called = true; }));
  // Stepped without drawing: nobody answers the capture.
  ASSERT_TRUE(testing::StepUntil(s.engine, [&] { return !s.share->IsCapImage(); }, 120));
  EXPECT_FALSE(called);
  EXPECT_FALSE(std::filesystem::exists(s.SharePng()));
  // The test gave the button no CanvasGroup. TakeSS hides through one, so it added it, and it
  // stays on the button at full alpha.
  EXPECT_FLOAT_EQ(s.button->GetComponent<CanvasGroup>()->alpha(), 1.0f);
  EXPECT_TRUE(s.tapEffect->tapEffect->gameObject().activeSelf());
  // The one open dialog is a message; the share dialog does not open without a picture.
  ASSERT_EQ(s.dialogs->ActiveDialogs().size(), 1u) << "the user is told";
  EXPECT_EQ(s.dialogs->ActiveDialogs()[0]->gameObject().name(), "OKDialog");
}

TEST(SocialPostDialog, ShareReportsToTheServerThenHandsTheFileOnAndClosesItself) {
  ShareScene s;
  s.http.SignIn();
  const auto picture = s.Capture(false);
  ASSERT_TRUE(picture && *picture);
  s.dialogs->Open<SocialPostDialog>({.tex = *picture, .filename = "share.png"});
  // Wait for the opening to end before pressing anything, so the clicks meet a dialog that is
  // fully open.
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  EXPECT_EQ(s.share->m_image->sprite()->texture, *picture);
  EXPECT_EQ(s.share->ShareFilename(), "share.png");

  s.share->OnClickShare();
  EXPECT_FALSE(s.share->shareButton->interactable()) << "resting while the report is on its way";
  // These calls go straight to the handlers, past the disabled buttons. The handlers must refuse
  // by themselves while the report runs: otherwise the cancel would close the dialog and the
  // second share would send a second report.
  s.share->OnClickCancel();
  s.share->OnClickShare();
  EXPECT_EQ(s.dialogs->ActiveDialogCount(), 1);
  // The report goes through a real local server, so the wait runs in real time. The dialog closes
  // itself; the test presses nothing more.
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return s.dialogs->ActiveDialogCount() == 0; }));
  EXPECT_EQ(s.http.peer.server().Requests().size(), 1u) << "one report";
  const auto& calls = ShareBridge::Of(s.engine).recorder()->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "Share");
  EXPECT_EQ(calls[0].className, "jp.co.brannik.plugin.SocialPost");
  EXPECT_EQ(calls[0].Arg<std::string>(0), kShareText);
  EXPECT_EQ(calls[0].Arg<std::string>(1), "") << "no link";
  // The dialog was given only the file name; the plug-in gets the full path in the data folder.
  EXPECT_EQ(calls[0].Arg<std::string>(2), s.SharePng().string());
}

TEST(SocialPostDialog, AShareTheServerDidNotTakeNeverReachesThePlugin) {
  ShareScene s;
  s.http.SignIn();
  const auto picture = s.Capture(false);
  s.dialogs->Open<SocialPostDialog>({.tex = *picture, .filename = "share.png"});
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // Repeats for every request, so a retry would fail as well until ClearFaults is called.
  s.http.peer.server().InjectFault("set_user_sns.php", Fault::Code(10000004), localserver::FaultRepeat::Always);
  s.share->OnClickShare();
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.http.presenter->shown.empty(); }));
  s.http.Linger();
  EXPECT_EQ(s.http.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  // The plug-in is called after the server's yes and not before. A refused report leaves no call
  // behind, even after lingering.
  EXPECT_TRUE(ShareBridge::Of(s.engine).recorder()->calls().empty());
  EXPECT_EQ(s.dialogs->ActiveDialogs(), std::vector<UIDialog*>{s.share}) << "open behind the retry";
  // Once the server takes it, the share goes on.
  s.http.peer.server().ClearFaults();
  // Pressed only after the faults are cleared, or the retry would run into the same error.
  s.http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !ShareBridge::Of(s.engine).recorder()->calls().empty(); }));
  EXPECT_EQ(s.dialogs->ActiveDialogCount(), 0);
}

TEST(HomeShareButton, SlidesTheControlsAwayCapturesWithoutThemAndBringsThemBack) {
  ShareScene s;
  RectTransform& canvas = *RectTransform::Find(*s.scene.Find("Canvas"));
  auto& controls = canvas.gameObject().AddComponent<FullScreenControl>();
  auto& slide = s.button->AddComponent<FullScreen>();
  slide.screenControl = &controls;
  // On a canvas 1920 high a centred button of 200 is out of sight after 960 + 100 = 1060, so 1400
  // takes it away completely.
  slide.movePosY = 1400;
  auto& home = s.scene.CreateObject("HomeShareButton").AddComponent<HomeShareButton>();
  home.m_FullScreenControl = &controls;
  home.m_socialPostDialog = s.share;
  s.captures.Step(s.engine);
  // The share button has its place on the screen; the capture waits for it to be gone.
  home.OnSnsShareButton();
  // The capture counts as running from the tap on, while the controls are still sliding. This is
  // what makes the second tap below do nothing.
  EXPECT_TRUE(s.share->IsCapImage());
  home.OnSnsShareButton();
  ASSERT_TRUE(s.captures.StepUntil(s.engine, [&] { return !s.share->IsCapImage(); }, 120));
  EXPECT_EQ(s.captures.answered(), 1) << "one capture for two taps";
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // Nobody opens the dialog here: HomeShareButton does it with the picture once the capture is
  // done.
  ASSERT_EQ(s.dialogs->ActiveDialogs(), std::vector<UIDialog*>{s.share});
  const auto file = PngCodec::Read(s.SharePng());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width(), 1080);
  EXPECT_EQ(file->height(), 1920) << "the home's picture has no frame";
  EXPECT_EQ(file->At(540, 960), kBackground) << "taken while the controls were away";
  // The state turns true as soon as the controls are called back, so GetMoveEnd is needed as well
  // to wait for the slide's end. The result is not used; the next line reports a failure.
  s.captures.StepUntil(s.engine, [&] { return controls.SlideState() && controls.GetMoveEnd(); }, 60);
  EXPECT_TRUE(controls.SlideState()) << "the controls come back";

  // While they are away, the button does nothing.
  s.dialogs->CloseAll();
  // Sends the controls away without the share button, so the tap below meets a hidden screen and
  // must not start a capture.
  controls.FullScreenStart();
  s.captures.StepUntil(s.engine, [&] { return !controls.SlideState(); }, 60);
  home.OnSnsShareButton();
  EXPECT_FALSE(s.share->IsCapImage());
}

TEST(ReviewPostDialog, ClosesOnTheRewardAndQuietlyWhenItWasReceivedBefore) {
  ShareScene s;
  s.http.SignIn();
  // The first round receives the reward; in the second the server answers 20020001, already
  // received. Both must end the same way, with the dialog closed and no error shown.
  for (int round = 0; round < 2; ++round) {
    s.dialogs->Open("ReviewPostDialog");
    ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
    s.review->OnReviewClick();
    EXPECT_TRUE(s.review->IsClaiming());
    EXPECT_FALSE(s.review->laterButton->interactable()) << "no closing while the claim is on its way";
    // Called past the disabled buttons again: neither may close the dialog or send a second claim.
    // Two requests for two rounds, counted below, confirm it.
    s.review->OnLaterClick();
    s.review->OnReviewClick();
    EXPECT_EQ(s.dialogs->ActiveDialogCount(), 1);
    ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return s.dialogs->ActiveDialogCount() == 0; })) << round;
    // The count can reach 0 before the dialogs have come to rest, and the next round opens the
    // same dialog again.
    ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  }
  EXPECT_TRUE(s.http.presenter->shown.empty()) << "20020001 opens no dialog";
  const auto requests = s.http.peer.server().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].endpoint, "set_receive_review_present.php");
}

TEST(ReviewPostDialog, ItsCloseNeverShutsADialogThatCameInFront) {
  ShareScene s;
  s.http.SignIn();
  s.dialogs->Open("ReviewPostDialog");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // Holds the reply back for 0.3, long enough for the other dialog to open before the claim ends.
  s.http.peer.server().InjectFault("set_receive_review_present.php", Fault::Slow(0.3));
  s.review->OnReviewClick();
  // A dialog comes in front while the claim is on its way.
  s.dialogs->Open<SocialPostDialog>({});
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.review->IsClaiming(); }));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // The review dialog has to close itself by identity. Closing whatever is in front would shut the
  // share dialog and leave the review dialog open.
  EXPECT_EQ(s.dialogs->ActiveDialogs(), std::vector<UIDialog*>{s.share});
}

}  // namespace
}  // namespace nk
