/*
 * Builds the story screen's object tree in one pass and links its parts to the scene and to each
 * other. The helpers make the repeated pieces (flat fills, labels, buttons, banners, the backlog),
 * and Create places them under one root from back to front, later siblings lying over earlier
 * ones. The scene component is added early because button callbacks are tied to its life, while
 * most links are filled in at the end, when the parts exist. The root is activated last, so no
 * part starts with its links half set.
 */
#include "scenario/player/AdvStageLayout.h"

#include <string>
#include <utility>

#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectMask2D.h"
#include "scenario/stage/AdvMsgWindowLayout.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

using kit::AddAnchoredRect;
using kit::AddStretchedRect;

constexpr Vec2 kWindowSize{1040, 400};
constexpr float kTextScale = 0.8f;
constexpr Vec2 kChoiceSize{860, 118};
// Both places are for the list's upper right corner, measured from the screen's. Open leaves a
// margin of 24; closed, the 380 wide list has its left edge at 420 - 380 = 40 beyond the screen's
// right edge, so none of it shows.
constexpr Vec2 kMenuListOpen{-24, -170};
constexpr Vec2 kMenuListClosed{420, -170};
constexpr float kMenuEntryHeight = 118;
// The menu and skip buttons' centres from the screen's upper right corner.
constexpr Vec2 kMenuButtonAt{-150, -80};
// With both buttons 260 wide, skip spans -560 to -300 and menu -280 to -20, a gap of 20. Changing
// either width means moving these centres.
constexpr Vec2 kSkipButtonAt{-430, -80};

constexpr kit::Picture kWindowPicture{"Sprite/Talk/talk_window", {80, 80, 80, 80}};
constexpr kit::Picture kChoiceOff{"Sprite/Adv/select_off", {56, 56, 56, 56}};
constexpr kit::Picture kChoiceOn{"Sprite/Adv/select_on", {56, 56, 56, 56}};
constexpr kit::Picture kCaptionPicture{"Sprite/Adv/caption", {120, 40, 120, 40}};
constexpr kit::Picture kBannerPicture{"Sprite/Adv/banner", {120, 60, 120, 60}};
constexpr kit::Picture kFullVoicePicture{"Sprite/Adv/full_voice", {}};
constexpr kit::Picture kBlurPicture{"Sprite/Adv/blur_frame", {}};
constexpr kit::Picture kVoiceButtonPicture{"Sprite/Adv/log_voice", {}};
constexpr kit::Picture kAutoMarkPicture{"Sprite/Adv/auto_mark", {}};
constexpr kit::Picture kFastMarkPicture{"Sprite/Adv/fast_mark", {}};

// Adds an Image with no sprite set, for a flat colour. Touch is off by default so that a backdrop
// lets taps through; the dims, the cover, the fade and the tap area pass true to take them.
Image& Fill(RectTransform& rect, Color colour, bool touch = false) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(colour);
  image.raycastTarget = touch;
  return image;
}

Text& AddText(RectTransform& parent, std::string name, int size, Color ink, TextAnchor anchor, Vec2 position,
              Vec2 box) {
  RectTransform& rect = AddAnchoredRect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
  Text& text = rect.gameObject().AddComponent<Text>();
  text.SetFontSize(size);
  text.SetColor(ink);
  text.SetAlignment(anchor);
  // A label often lies over the image that takes the tap, as on the choices, so it must not catch
  // the tap itself.
  text.raycastTarget = false;
  return text;
}

// A button with a label, dressed as the app's buttons are, calling onClick while scene lives.
Button& AddLabelButton(RectTransform& parent, AdvScene& scene, std::string name, std::string label, Vec2 position,
                       Vec2 size, std::function<void()> onClick) {
  Button& button = kit::AddButton(parent, std::move(name), std::move(label), position, size);
  // The callbacks hold plain references to the menu controller and the slide, yet only the scene's
  // life is checked. That works because those components sit on objects under the scene's own
  // root; a callback reaching outside this tree would need its own guard.
  button.onClick.AddListener(WhileAlive(&scene, std::move(onClick)));
  return button;
}

// The banner stays active but starts at alpha 0, so it is unseen until something raises the
// group's alpha. The label's box is 160 narrower and 40 lower than the plate: 900 by 220 leaves
// 740 by 180 for the text. textOut is for a caller that must change the text later.
AdvBanner& AddBanner(RectTransform& root, std::string name, const char* parameter, Vec2 position, Vec2 size,
                     std::string text, int fontSize, Text** textOut = nullptr) {
  RectTransform& rect = AddAnchoredRect(root, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  rect.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
  kit::AddStill(rect, kBannerPicture);
  Text& label = AddText(rect, "Text", fontSize, kit::kTalkInk, TextAnchor::MiddleCenter, {0, 0}, size - Vec2(160, 40));
  label.SetText(std::move(text));
  if (textOut) *textOut = &label;
  AdvBanner& banner = rect.gameObject().AddComponent<AdvBanner>();
  banner.parameter = parameter;
  return banner;
}

// The backlog view: a framed list of the file's messages over a dim, with its close button.
AdvLogWindow& AddBacklog(RectTransform& root, AdvScene& scene, AdvButtonController& buttons) {
  RectTransform& view = AddStretchedRect(root, "AdvLogView");
  // The dim takes touches, so taps beside the list do not reach the story controls underneath.
  Fill(view, kit::kDimColour, true);
  kit::FramedList list = kit::AddFramedList(view, "AdvLogList", {0, 10}, {1020, 1500});
  // The heading on its own paper plate above the list, whatever the story shows behind.
  RectTransform& plate = kit::AddFramedPanel(view, "AdvLogHeading", {0, 850}, {400, 120});
  AddText(plate, "Heading", kit::type::kHeading, kit::kInk, TextAnchor::MiddleCenter, {0, 0}, {320, 90}).SetText("ログ");
  // The name at the top, the message under it from its first line, three lines of room.
  const kit::ListRow row = kit::AddListRowTemplate(list.list, "AdvLogRow", 250, {"Name", {-20, 84}, kit::type::kNote, 820},
                                                    {"Message", {-40, -40}, kit::type::kNote, 780}, kit::RowTouch::Inert);
  row.detail.SetLineSpacing(1.1f);
  row.detail.SetAlignment(TextAnchor::UpperLeft);
  row.detail.rectTransform().sizeDelta.y = 150;
  RectTransform& voiceRect = AddAnchoredRect(row.rect, "Voice", {1, 0.5f}, {0.5f, 0.5f}, {-70, 60}, {96, 96});
  // The button sits on this same object and needs a picture that takes taps, so raycasts are
  // switched on here; the row itself was made inert.
  kit::AddStill(voiceRect, kVoiceButtonPicture).raycastTarget = true;
  Button& voiceButton = voiceRect.gameObject().AddComponent<Button>();
  AdvLogVoice& voice = voiceRect.gameObject().AddComponent<AdvLogVoice>();
  voiceButton.onClick.AddListener(WhileAlive(&voice, [&voice] { voice.OnPlayLogVoice(); }));
  // This entry sits on the row template and is handed to the log window as nodeTemplate, so its
  // three links must point at parts of this same row.
  AdvLog& entry = row.rect.gameObject().AddComponent<AdvLog>();
  entry.advLogNameText = &row.title;
  entry.advLogText = &row.detail;
  entry.advLogVoice = &voice;

  AdvLogWindow& log = view.gameObject().AddComponent<AdvLogWindow>();
  log.nodeRoot = &list.list.content;
  log.scrlRect = &list.list.scroll;
  log.nodeTemplate = &entry;
  AddLabelButton(view, scene, "AdvLogClose", "閉じる", {0, -840}, {420, 120},
                 [&buttons] { buttons.OnLogCloseButton(); });
  view.gameObject().SetActive(false);
  return log;
}

}  // namespace

// Parts that are linked later stay in local references until the blocks at the end, since several
// need something built after them: the menu controller, for one, needs the skip dialog and the
// backlog. The objects belong to the tree under parent; the caller gets only a reference to the
// scene.
AdvScene& AdvStageLayout::Create(RectTransform& parent) {
  RectTransform& root = AddStretchedRect(parent, kObjectName);
  // Built hidden, so the parts wake only once they are linked.
  root.gameObject().SetActive(false);
  Fill(AddStretchedRect(root, "AdvBack"), Color::Black());
  RectTransform& bgRoot = AddStretchedRect(root, "AdvBgRoot");
  RectTransform& modelRoot = AddStretchedRect(root, "AdvModelRoot");
  ModelController& models = modelRoot.gameObject().AddComponent<ModelController>();
  // Each model's texture at the size its image shows on the reference screen: a larger one
  // costs every frame and shows nothing more.
  models.renderSize = static_cast<int>(ModelController::kImageSide);
  // Placed after the models and before the message window, so the frame covers the picture but not
  // the text.
  RectTransform& blurRect = AddStretchedRect(root, "AdvBlurFrame");
  Image& blur = kit::AddStill(blurRect, kBlurPicture);
  blurRect.gameObject().SetActive(false);

  // Added before any control is made, because each button listener below is tied to this
  // component.
  AdvScene& scene = root.gameObject().AddComponent<AdvScene>();
  RectTransform& tapRect = AddStretchedRect(root, kTapArea);
  // Alpha 0 keeps the area invisible while it still takes touches. It covers the whole screen, so
  // the controls that must win a tap over it have to be created after it.
  Fill(tapRect, Color(1, 1, 1, 0), true);
  tapRect.gameObject().AddComponent<Button>().onClick.AddListener(WhileAlive(&scene, [&scene] { scene.BtnForwardOnClick(); }));

  // The message window.
  RectTransform& windowUi = AddAnchoredRect(root, "AdvMsgWindow", {0.5f, 0}, {0.5f, 0}, {0, 36}, kWindowSize);
  // Two nested rectangles keep two jobs apart: full-screen mode moves the outer one, while the
  // scene receives this inner one as the text window's root. Switching the inner one on or off
  // leaves the outer one's position alone.
  RectTransform& window = AddStretchedRect(windowUi, "AdvTextWindow");
  AdvTextWindow& frames = AdvMsgWindowLayout::AddFrames(window, root.gameObject(), kWindowPicture.path,
                                                        "Sprite/Talk/talk_window_alt", kWindowPicture.slices);
  AdvMsgText& text = AdvMsgWindowLayout::AddMessageText(window, {.topLeft = {40, -96}, .scale = kTextScale, .ink = kit::kTalkInk});
  RectTransform& tipsRect = AddAnchoredRect(window, "TipsText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {940, 260});
  Text& tips = tipsRect.gameObject().AddComponent<Text>();
  tips.SetFontSize(kit::type::kLabel);
  tips.SetColor(kit::kTalkInk);
  tips.raycastTarget = false;
  text.tiptText = &tips;
  const AdvMsgWindowLayout::NamePlate plate = AdvMsgWindowLayout::AddNamePlate(window, "Sprite/Talk/name_plate", {52, 0, 52, 0});
  RectTransform& waitIcon = AdvMsgWindowLayout::AddWaitIcon(window, "Sprite/Talk/wait_icon", {456, -134});
  // Centred 84 in from the window's right edge and 6 above its top; at 92 high it runs from 40
  // below the top edge to 52 above it, straddling the frame.
  RectTransform& voiceMarkRect = AddAnchoredRect(window, "AdvFullVoice", {1, 1}, {0.5f, 0.5f}, {-84, 6}, {92, 92});
  Image& fullVoice = kit::AddStill(voiceMarkRect, kFullVoicePicture);
  voiceMarkRect.gameObject().SetActive(false);

  // The choices, placed from the upper left corner of the screen.
  RectTransform& selRoot = AddStretchedRect(root, "AdvSelectRoot");
  for (int i = 0; i < AdvScene::SELECT_MAX; ++i) {
    // Positive y is up, so choice 0 is the lowest: its centre is 1420 below the top, choice 1's is
    // 1274 below, and so on in steps of 146. With a height of 118 that leaves 28 between
    // neighbours. The centre x of 540 puts the 860 wide button between 110 and 970.
    RectTransform& rect = AddAnchoredRect(selRoot, "AdvSelect" + std::to_string(i), {0, 1}, {0.5f, 0.5f},
                                          {540, 146.0f * static_cast<float>(i) - 1420}, kChoiceSize);
    Image& image = kit::AddStill(rect, kChoiceOff);
    image.raycastTarget = true;
    Text& label = AddText(rect, "SelectText", kit::type::kLabel, kit::kTalkInk, TextAnchor::MiddleCenter, {0, 0}, kChoiceSize - Vec2(80, 10));
    AdvSelectButton& button = rect.gameObject().AddComponent<AdvSelectButton>();
    button._imgBtn = &image;
    button._selectText = &label;
    LoadSpriteInto(button, button._sprBtnOff, kChoiceOff.path, kChoiceOff.slices);
    LoadSpriteInto(button, button._sprBtnOn, kChoiceOn.path, kChoiceOn.slices);
    // The pressed look uses the same picture as the selected one, so an unselected choice already
    // looks chosen while held down.
    LoadSpriteInto(button, button._sprBtnSel, kChoiceOn.path, kChoiceOn.slices);
    rect.gameObject().SetActive(false);
    scene._selBtn[static_cast<std::size_t>(i)] = &button;
  }

  // The menu: its button and the skip button at the upper right, the list sliding in.
  RectTransform& menuUi = AddStretchedRect(root, "AdvMenuWindow");
  // Created ahead of the buttons because their callbacks capture it by reference; its own links
  // are filled near the end of Create.
  AdvButtonController& buttons = menuUi.gameObject().AddComponent<AdvButtonController>();
  MenuListSlide& slide = menuUi.gameObject().AddComponent<MenuListSlide>();
  // The height is 5 * 118 + 60 = 650, room for five entries with 30 to spare above and below.
  // Adding an entry means changing this factor, the loop bound and the centring below.
  RectTransform& list = AddAnchoredRect(menuUi, "AdvMenuList", {1, 1}, {1, 1}, kMenuListClosed, {380, 5 * kMenuEntryHeight + 60});
  kit::AddStill(list, kit::kPanelPicture).SetColor(kit::kDialogColour);
  struct Entry {
    const char* name;
    const char* label;
    void (AdvButtonController::*handler)();
  };
  // The order is the order on screen, top to bottom, and the close entry must stay at index 4,
  // which the callback below tests for.
  const Entry entries[] = {{"AdvAutoButton", "オート", &AdvButtonController::OnAutoButton},
                           {"AdvFastButton", "早送り", &AdvButtonController::OnFastForwardButton},
                           {"AdvFullScreenButton", "全画面", &AdvButtonController::OnFullScreenButton},
                           {"AdvLogButton", "ログ", &AdvButtonController::OnLogOpenButton},
                           {"AdvCloseButton", "閉じる", &AdvButtonController::OnCloseButton}};
  for (int i = 0; i < 5; ++i) {
    const Entry& e = entries[i];
    // Centres the five entries on the list: y runs 236, 118, 0, -118, -236, and buttons 100 high
    // leave gaps of 18.
    const float y = (2 - i) * kMenuEntryHeight;
    // Copied out so that the callback keeps the member pointer itself; the entries array is gone
    // once Create returns.
    const auto handler = e.handler;
    AddLabelButton(list, scene, e.name, e.label, {0, y}, {320, 100}, [&buttons, &slide, handler, i] {
      (buttons.*handler)();
      // Close also asks the list to slide away. If the handler has already requested a slide,
      // SetSlide ignores this second request.
      if (i == 4) slide.SetSlide();
    });
  }
  Button& menuButton = AddLabelButton(menuUi, scene, kMenuButton, "メニュー", {0, 0}, {260, 100},
                                      [&buttons] { buttons.OnMenuButton(); });
  Button& skipButton = AddLabelButton(menuUi, scene, kSkipButton, "スキップ", {0, 0}, {260, 100},
                                      [&buttons] { buttons.OnSkipButton(); });
  // Held at the top right as the list is, so that on a tall screen the list opens below them.
  for (auto [button, at] : {std::pair{&menuButton, kMenuButtonAt}, std::pair{&skipButton, kSkipButtonAt}}) {
    RectTransform& rect = *RectTransform::Find(button->gameObject());
    // AddLabelButton offers no choice of anchor, so both buttons were made at {0, 0} and get their
    // real place here. Anchors and position belong together, as the position is measured from the
    // anchors.
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = at;
  }
  RectTransform& marks = AddAnchoredRect(menuUi, "AdvModeMarks", {0, 1}, {0, 1}, {30, -30}, {240, 90});
  // At centres -60 and 60, marks 110 wide leave 10 between them, so both can show at once without
  // overlapping.
  Image& autoMark = kit::AddPicture(marks, "AdvAutoMark", kAutoMarkPicture, {-60, 0}, {110, 70});
  Image& fastMark = kit::AddPicture(marks, "AdvFastMark", kFastMarkPicture, {60, 0}, {110, 70});
  autoMark.gameObject().SetActive(false);
  fastMark.gameObject().SetActive(false);
  // Only the open place is passed on. The slide takes the closed one from the list's own position
  // when it starts, so the list must still be at kMenuListClosed then.
  slide.rectTransform = &list;
  slide.movePosX = kMenuListOpen.x;
  slide.movePosY = kMenuListOpen.y;
  slide.menuButtonImage = menuButton.gameObject().GetComponent<Image>();

  // The caption over a cover that takes the taps while it moves.
  RectTransform& telopRoot = AddStretchedRect(root, "AdvTelop");
  RectTransform& cover = AddStretchedRect(telopRoot, "AdvTelopCover");
  Image& coverImage = Fill(cover, Color(0, 0, 0, 0.18f), true);
  cover.gameObject().SetActive(false);
  RectTransform& telopWindow = AddAnchoredRect(telopRoot, "AdvTelopWindow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 560}, {960, 200});
  telopWindow.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
  kit::AddStill(telopWindow, kCaptionPicture);
  Text& telopText = AddText(telopWindow, "AdvTelopText", kit::type::kLarge, kit::kWhite, TextAnchor::MiddleCenter, {0, 0}, {860, 160});
  telopWindow.gameObject().SetActive(false);
  // The animator and AdvTelop sit on the parent, which stays active while the cover and the
  // caption window are switched off.
  Animator& telopAnimator = telopRoot.gameObject().AddComponent<Animator>();
  telopAnimator.SetController(AdvTelop::Controller());
  AdvTelop& telop = telopRoot.gameObject().AddComponent<AdvTelop>();
  telop.advTelopAnimator = &telopAnimator;
  telop.telopWindow = &telopWindow.gameObject();
  telop.telopText = &telopText;
  telop.exclusionImage = &coverImage;

  // The banners.
  Text* titleText = nullptr;
  // The title starts empty, and its label goes to the scene through titleText to be filled in; the
  // other two banners carry fixed words and need no such link.
  AdvBanner& titleBanner = AddBanner(root, "AdvTitle", "TitleStart", {0, 300}, {900, 220}, "", kit::type::kLarge, &titleText);
  titleBanner.holdSeconds = 1.2f;
  AdvBanner& continued = AddBanner(root, "AdvContinued", "SlideIn", {0, 0}, {820, 200}, "つづく", kit::type::kDisplay);
  AdvBanner& cleared = AddBanner(root, "AdvStoryClear", "StoryClear", {0, 0}, {820, 200}, "おしまい", kit::type::kDisplay);

  // The fade over everything of the story, black and opaque until the script fades in.
  RectTransform& fadeRect = AddStretchedRect(root, "AdvFade");
  // Takes touches, so it also keeps taps from the controls below it. The backlog and the skip
  // confirmation are created after it and therefore lie above the fade.
  Fill(fadeRect, Color::Black(), true);
  AdvFade& fade = fadeRect.gameObject().AddComponent<AdvFade>();

  AdvLogWindow& log = AddBacklog(root, scene, buttons);

  // The skip confirmation.
  RectTransform& skipView = AddStretchedRect(root, "AdvSkipDialog");
  Fill(skipView, kit::kDimColour, true);
  // AdvSkipDialog looks this group up on the view to fade it; without it the dialog would appear
  // and vanish with no fade.
  skipView.gameObject().AddComponent<CanvasGroup>();
  RectTransform& panel = kit::AddFramedPanel(skipView, "AdvSkipPanel", {0, 0}, {900, 560});
  AddText(panel, "Message", kit::type::kTitle, kit::kTalkInk, TextAnchor::MiddleCenter, {0, 80}, {780, 220})
      .SetText("このお話をスキップしますか？");
  // Yes runs the same cancel handler as No first, and only then the scene's skip.
  AddLabelButton(panel, scene, "AdvSkipYes", "はい", {-200, -150}, {320, 120}, [&scene, &buttons] {
    buttons.OnSkipCancel();
    scene.BtnSkipOnClick();
  });
  AddLabelButton(panel, scene, "AdvSkipNo", "いいえ", {200, -150}, {320, 120}, [&buttons] { buttons.OnSkipCancel(); });
  skipView.gameObject().SetActive(false);
  // On the root rather than on the view it hides, so that its Update does not depend on the view
  // being active.
  AdvSkipDialog& skip = root.gameObject().AddComponent<AdvSkipDialog>();
  skip.skipDialog = &skipView.gameObject();

  FullScreenControl& full = root.gameObject().AddComponent<FullScreenControl>();
  for (RectTransform* part : {&windowUi, &menuUi}) {
    FullScreen& slideAway = part->gameObject().AddComponent<FullScreen>();
    slideAway.screenControl = &full;
    // Keeping the current x makes the move purely vertical. The window goes to y = -400 - 80 =
    // -480, which puts its top 80 below the screen's lower edge; the menu goes up by 400, and its
    // buttons, reaching 130 down from the top, leave the screen.
    slideAway.movePosX = part->anchoredPosition.x;
    slideAway.movePosY = part == &windowUi ? -kWindowSize.y - 80 : 400;
  }

  // These links had to wait until now because the marks, the dialog and the backlog were built
  // after the controller.
  buttons.autoIcon = &autoMark;
  buttons.fastForwardIcon = &fastMark;
  buttons.menuSlide = &slide;
  buttons.fullScreenControl = &full;
  buttons.skipDialog = &skip;
  buttons.skipButton = &skipButton;
  buttons.logView = &log.gameObject();
  buttons.logWindow = &log;

  // A part added to the stage for the scene's use must be linked in this block, before the
  // activation below.
  scene._bgRoot = &bgRoot;
  scene._modelRoot = &modelRoot;
  scene._msgWindowUi = &windowUi;
  scene._menuWindowUi = &menuUi;
  scene._selRoot = &selRoot.gameObject();
  scene._btnSkip = &skipButton.gameObject();
  scene._msgText = &text;
  scene._nameText = &plate.name;
  scene._nameWindow = &plate.plate;
  scene._textWindow = &frames;
  scene._textWindowRoot = &window.gameObject();
  scene._logWindow = &log;
  scene._waitIcon = &waitIcon;
  scene._advTelop = &telop;
  scene._fade = &fade;
  scene.modelController = &models;
  scene.fullvoiceImage = &fullVoice;
  scene.fullScreen = &full;
  scene.continuedAnim = &continued;
  scene.storyClearAnim = &cleared;
  scene.title = &titleBanner;
  scene.titleText = titleText;
  scene.blurFrame = &blur;
  scene.menuSlide = &slide;
  scene.buttons = &buttons;
  // Must stay last: MenuListSlide::Start, for example, reads the list and the open position set
  // above.
  root.gameObject().SetActive(true);
  return scene;
}

}  // namespace nk
