/*
 * Puts together the home scene's larger parts from the kit's small builders. A builder creates
 * rects under the parent it is given, fills them with pictures, texts and buttons, and stores
 * their addresses in the fields of a controlling component, which it returns for the screen to
 * drive. The status header and the navigation bar hang from two roots of the same kind, with fixed
 * offsets that set one below the other. The two drawers come from one function and share a layer,
 * an overlay and a front canvas, and are linked to each other once both exist.
 */
#include "ui/kit/HomeKit.h"

#include <algorithm>

#include "ui/kit/Controls.h"

#include "foundation/master/Localize.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Slider.h"
#include "ui/banner/LongPressBanner.h"
#include "ui/banner/LongPressScroll.h"
#include "ui/banner/OpenWebPage.h"
#include "ui/widgets/StateGlow.h"
#include "ui/widgets/UIRootAdjuster.h"

namespace nk::kit {

Text& AddText(RectTransform& parent, std::string name, std::string text, Vec2 position, int fontSize, float width,
              TextAnchor alignment, Color colour) {
  // The box is centred on position and the alignment works inside its width, so left-aligned text
  // starts at position.x - width / 2: "ExpCaption" at -236 with width 220 starts at -346.
  Text& label = AddLabel(parent, std::move(name), std::move(text), position, fontSize, width);
  label.SetAlignment(alignment);
  label.SetColor(colour);
  label.raycastTarget = false;
  return label;
}

GameObject& AddBadge(RectTransform& on, Vec2 at) {
  Image& dot = AddPicture(on, on.gameObject().name() + "Badge", kBadgePicture, at, {52, 52});
  // The dot lies on a button, so a touch on it has to fall through to the button.
  dot.raycastTarget = false;
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

namespace {

// The glints' pass and the ribbon's: as long as a count-up and the ten frames to the raise.
constexpr float kGlintSeconds = 0.5f;
constexpr float kRibbonSeconds = 1.6f;

// An effect shown while its animator plays "Open".
Animator& AddEffect(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size,
                    StateGlow::Style style, float seconds, Color tint = kWhite) {
  Image& image = AddPicture(parent, std::move(name), picture, position, size);
  // Only the tint's red, green and blue are used; alpha starts at 0, so the picture stays
  // invisible until the effect plays.
  image.SetColor(Color(tint.r, tint.g, tint.b, 0));
  image.raycastTarget = false;
  Animator& animator = image.gameObject().AddComponent<Animator>();
  animator.SetController(StateGlow::OpenController(seconds));
  image.gameObject().AddComponent<StateGlow>().style = style;
  return animator;
}

// A root that keeps what hangs from it below the safe area's top inset.
RectTransform& AddTopRoot(RectTransform& canvas, std::string name) {
  RectTransform& root = RectTransform::CreateChild(canvas.gameObject(), std::move(name));
  // Anchored to the middle of the canvas's top edge. As the root has no height, its top, centre
  // and bottom fall on one line, and a child's y counts from that line, negative downwards.
  root.anchorMin = root.anchorMax = {0.5f, 1};
  root.sizeDelta = {CanvasScaler::kDefaultReferenceResolution.x, 0};
  auto& adjuster = root.gameObject().AddComponent<UIRootAdjuster>();
  adjuster.pivot = UIRootAdjuster::Pivot::Top;
  adjuster.adjustType = UIRootAdjuster::AdjustType::SafeArea;
  return root;
}

}  // namespace

SetHeaderState& AddStatusHeader(RectTransform& canvas) {
  RectTransform& root = AddTopRoot(canvas, "StatusHeaderRoot");
  RectTransform& plate = RectTransform::CreateChild(root.gameObject(), "StatusHeader");
  // With the pivot on its upper edge the plate reaches from 14 to 14 + 196 = 210 units below the
  // root. AddNavigationBar starts its bar at 222, so a change of height or offset here has to keep
  // that gap of 12 or move the bar too.
  plate.pivot = {0.5f, 1};
  plate.anchoredPosition = {0, -14};
  plate.sizeDelta = {1048, 196};
  SetPicture(plate.gameObject().AddComponent<Image>(), kHeaderPlatePicture);
  SetHeaderState& header = plate.gameObject().AddComponent<SetHeaderState>();

  // The user level on its medallion, the experience gauge and its percentage.
  Image& badge = AddPicture(plate, "LevelBadge", kLevelBadgePicture, {-424, 0}, {150, 150});
  badge.raycastTarget = false;
  RectTransform& badgeRect = badge.rectTransform();
  Ring(AddText(badgeRect, "LevelCaption", "Lv", {0, 36}, type::kFine, 120, TextAnchor::MiddleCenter, kWhite), kInk, 2);
  Text& level = AddText(badgeRect, "Level", "1", {0, -10}, type::kLarge, 140, TextAnchor::MiddleCenter, kWhite);
  Ring(level, kInk);
  header.userLevelText = &level;
  AddText(plate, "ExpCaption", "経験値", {-236, 42}, type::kFine, 220, TextAnchor::MiddleLeft, kInk);
  // Right-aligned in a box that ends at -170 + 70 = -100, so the percent sign stays put as the
  // number goes from one digit to three.
  header.nextEXPText = &AddText(plate, "ExpPercent", "0%", {-170, 42}, type::kSmall, 140, TextAnchor::MiddleRight, kInk);
  header.expSlider = &AddGauge(plate, "ExpGauge", {-196, -14}, {300, 34}, kExpColour);
  header.expAnim = &AddEffect(plate, "ExpGlint", kSparklePicture, {-60, -14}, {110, 110}, StateGlow::Style::Glint,
                              kGlintSeconds, Color(1, 0.85f, 0.5f, 1));

  // The intimacy level of the character shown and its five segments.
  AddPicture(plate, "Heart", kHeartPicture, {-4, 40}, {60, 55}).raycastTarget = false;
  header.intimacyText = &AddText(plate, "Intimacy", "Lv.1", {110, 40}, type::kSmall, 170, TextAnchor::MiddleLeft, kInk);
  // Appended from left to right, so index 0 is the leftmost segment. The pitch of 54 less the
  // width of 48 leaves gaps of 6; the positions run -16, 38, 92, 146, 200.
  for (int k = 0; k < SetHeaderState::kIntimacySegments; ++k)
    header.intimacySlider.push_back(&AddGauge(plate, "IntimacySegment" + std::to_string(k),
                                              {-16 + 54.0f * static_cast<float>(k), -16}, {48, 30}, kIntimacyColour));
  header.intimacyAnim = &AddEffect(plate, "IntimacyGlint", kSparklePicture, {-4, 40}, {120, 120},
                                   StateGlow::Style::Glint, kGlintSeconds, Color(1, 0.8f, 0.88f, 1));

  // The coins.
  AddPicture(plate, "Coin", kCoinPicture, {292, 0}, {84, 84}).raycastTarget = false;
  Text& coins = AddText(plate, "CoinCount", "0", {398, 0}, type::kLabel, 190, TextAnchor::MiddleRight, kInk);
  header.coinText = &coins;
  header.coinAnim = &AddEffect(plate, "CoinGlint", kSparklePicture, {292, 0}, {130, 130}, StateGlow::Style::Glint,
                               kGlintSeconds, Color(1, 0.95f, 0.6f, 1));

  // The user level-up, hanging below the plate.
  header.levelUpAnim = &AddEffect(plate, "LevelUp", kLevelUpPicture, {-250, -150}, {448, 144},
                                  StateGlow::Style::Ribbon, kRibbonSeconds);
  return header;
}

NavigationBarManager& AddNavigationBar(RectTransform& canvas) {
  RectTransform& root = AddTopRoot(canvas, "NavigationBarRoot");
  // The manager's object has no size and stays active. Only the body under it is switched off, so
  // hiding the bar does not switch off the component that has to show it again.
  RectTransform& manager = RectTransform::CreateChild(root.gameObject(), "NavigationBar");
  manager.sizeDelta = {0, 0};
  NavigationBarManager& bar = manager.gameObject().AddComponent<NavigationBarManager>();
  RectTransform& body = RectTransform::CreateChild(manager.gameObject(), "NavigationBarBody");
  body.pivot = {0.5f, 1};
  body.anchoredPosition = {0, -222};
  body.sizeDelta = {1048, 140};
  SetPicture(body.gameObject().AddComponent<Image>(), kNavigationBarPicture);
  Text& title = AddText(body, "NavigationBarTitle", "", {0, 4}, type::kTitle, 700, TextAnchor::MiddleCenter, kWhite);
  Ring(title, Color(0.72f, 0.36f, 0.15f, 1));
  bar.titleText = &title.gameObject().AddComponent<Localize>();
  bar.backButton = &AddIconButton(body, "NavigationBarBack", kBackPicture, {-446, 2}, {112, 112});
  bar.helpButton = &AddIconButton(body, "NavigationBarHelp", kHelpPicture, {446, 2}, {112, 112});
  body.gameObject().SetActive(false);
  return bar;
}

namespace {

// One drawer: a panel of width 760 behind its screen edge, its handle sticking out onto
// the screen, a title and a column of item buttons.
MenuDrag& AddDrawer(RectTransform& layer, std::string name, MenuDrag::MenuPosition side, Image& overlay,
                    FullScreenControl* controls, const std::string& title, const std::vector<std::string>& items,
                    std::vector<Button*>& buttons) {
  constexpr float kWidth = 760;
  const bool right = side == MenuDrag::MenuPosition::right;
  RectTransform& panel = RectTransform::CreateChild(layer.gameObject(), name);
  // The anchor is the screen edge and the panel's centre lies half its width beyond it: at +380
  // the right drawer covers 0 to 760 outside the edge, so it is built fully off the screen. The
  // left one mirrors this with -380.
  panel.anchorMin = panel.anchorMax = {right ? 1.0f : 0.0f, 0.5f};
  panel.sizeDelta = {kWidth, 1180};
  panel.anchoredPosition = {right ? kWidth / 2 : -kWidth / 2, -60};
  SetPicture(panel.gameObject().AddComponent<Image>(), kDrawerPanelPicture);
  MenuDrag& drag = panel.gameObject().AddComponent<MenuDrag>();
  drag.menuPos = side;
  drag.rectTransform = &panel;
  drag.menu = &panel.gameObject();
  drag.fadeImage = &overlay;
  drag.fullScreen = controls;

  // The handle's centre is 52 units past the panel's inner edge, half its own width of 104, so a
  // closed drawer shows exactly its handle, on the first 104 units inside the screen edge.
  Button& handle = AddIconButton(panel, name + "Handle", right ? kMenuHandlePicture : kToolsHandlePicture,
                                 {right ? -kWidth / 2 - 52 : kWidth / 2 + 52, 120}, {104, 224});
  // The lambdas hold a bare reference to drag; WhileAlive ties the calls to the component's
  // lifetime, so a late event does not reach a destroyed one.
  handle.onClick.AddListener(WhileAlive(&drag, [&drag] { drag.TapMenu(); }));
  auto& rest = handle.gameObject().AddComponent<EventTrigger>();
  rest.onPointerEnter.AddListener(WhileAlive(&drag, [&drag] { drag.OnDragBarEnter(); }));
  rest.onPointerExit.AddListener(WhileAlive(&drag, [&drag] { drag.OnDragBarExit(); }));

  AddText(panel, name + "Title", title, {0, 480}, type::kTitle, kWidth - 2 * kTextMargin, TextAnchor::MiddleCenter, kInk);
  // The items from under the title down to the panel's lower edge: closer together, and
  // lower, when there are many, so the last stays inside the panel.
  constexpr float kFirstY = 330, kLowestY = -498, kPitch = 150, kGap = 14;
  // The first item sits at 330 and the last no lower than -498, a span of 828. Six items would get
  // 828 / 5 = 165.6 and are held to 150; eight get 828 / 7, about 118. The size test keeps one
  // item from dividing by zero and an empty list from wrapping size() - 1 round to a huge number.
  const float pitch = items.size() > 1 ? std::min(kPitch, (kFirstY - kLowestY) / static_cast<float>(items.size() - 1)) : kPitch;
  // Buttons shrink with the pitch to keep 14 units between them: seven items at a pitch of 138
  // still have the full 124, ten at 92 have 78.
  const float height = std::min(124.0f, pitch - kGap);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Button& item = AddButton(panel, name + "Item" + std::to_string(i), items[i],
                             {0, kFirstY - pitch * static_cast<float>(i)}, {560, height});
    // Kept in the order of items, so the caller can match button to item by index.
    buttons.push_back(&item);
  }
  return drag;
}

}  // namespace

Drawers AddDrawers(RectTransform& parent, FullScreenControl* controls, const std::vector<std::string>& leftItems,
                   const std::vector<std::string>& rightItems) {
  RectTransform& layer = RectTransform::CreateChild(parent.gameObject(), "Drawers");
  layer.StretchToParent();
  Canvas& front = layer.gameObject().AddComponent<Canvas>();
  front.sortingOrder = kDrawerFrontOrder;
  RectTransform& dim = RectTransform::CreateChild(layer.gameObject(), "DrawerOverlay");
  dim.StretchToParent();
  Image& overlay = dim.gameObject().AddComponent<Image>();
  // Clear and without touch, so the screen beneath stays visible and usable while both drawers are
  // closed.
  overlay.SetColor(Color(0, 0, 0, 0));
  overlay.raycastTarget = false;
  std::vector<Button*> leftButtons, rightButtons;
  MenuDrag& left = AddDrawer(layer, "LeftDrawer", MenuDrag::MenuPosition::left, overlay, controls, "くらしの道具",
                             leftItems, leftButtons);
  MenuDrag& right = AddDrawer(layer, "RightDrawer", MenuDrag::MenuPosition::right, overlay, controls, "メニュー",
                              rightItems, rightButtons);
  // These links wait until here because each drawer needs the address of the other.
  left.frontCanvas = right.frontCanvas = &front;
  left.anotherObj = &right.gameObject();
  right.anotherObj = &left.gameObject();
  return {left, right, std::move(leftButtons), std::move(rightButtons)};
}

BannerScroll& AddBannerStrip(RectTransform& parent, std::string displayScene, Vec2 position) {
  constexpr Vec2 kPage{880, 280};
  RectTransform& view = RectTransform::CreateChild(parent.gameObject(), "BannerView");
  view.anchoredPosition = position;
  view.sizeDelta = {CanvasScaler::kDefaultReferenceResolution.x, kPage.y};
  view.gameObject().AddComponent<Image>().SetColor(Color::Clear());  // takes the drags
  LongPressScroll& scroll = view.gameObject().AddComponent<LongPressScroll>();
  scroll.vertical = false;
  // As built, the strip has no width, so limits taken from its bounds would leave nothing to
  // scroll; unrestricted movement ignores them.
  scroll.movementType = MovementType::Unrestricted;

  // The templates of a page and of a dot, kept hidden beside the strip.
  RectTransform& templates = RectTransform::CreateChild(view.gameObject(), "BannerTemplates");
  // Only the parent is switched off. The page and the dot stay active in themselves, so a copy
  // placed under an active parent shows at once.
  templates.gameObject().SetActive(false);
  RectTransform& page = RectTransform::CreateChild(templates.gameObject(), "Banner");
  page.sizeDelta = kPage;
  Image& picture = page.gameObject().AddComponent<Image>();
  picture.SetColor(Color(1, 0.97f, 0.92f, 1));
  Button& tap = page.gameObject().AddComponent<Button>();
  tap.targetGraphic = &picture;
  page.gameObject().AddComponent<OpenWebPage>();
  page.gameObject().AddComponent<LongPressBanner>();
  Image& dot = AddPicture(templates, "BannerDot", kDotPicture, {0, 0}, {24, 24});
  dot.raycastTarget = false;

  RectTransform& strip = RectTransform::CreateChild(view.gameObject(), "BannerStrip");
  strip.sizeDelta = {0, kPage.y};
  scroll.content = &strip;
  RectTransform& dots = RectTransform::CreateChild(view.gameObject(), "BannerDots");
  dots.anchoredPosition = {0, -46};
  dots.sizeDelta = {0, 0};

  BannerScroll& banners = strip.gameObject().AddComponent<BannerScroll>();
  banners.displayScene = std::move(displayScene);
  banners.bannerTemplate = &page.gameObject();
  banners.bannerParent = &view.gameObject();
  banners.selectImageTemplate = &dot.gameObject();
  banners.selectImageParent = &dots.gameObject();
  banners.strip = &strip;
  banners.longPressScroll = &scroll;
  // A page spans -440 to 440 and an arrow 88 wide, centred at 486, begins at 442, so the arrows
  // stand just outside the current page.
  Button& left = AddIconButton(view, "BannerLeft", kArrowLeftPicture, {-486, 0}, {88, 88});
  Button& right = AddIconButton(view, "BannerRight", kArrowRightPicture, {486, 0}, {88, 88});
  left.onClick.AddListener(WhileAlive(&banners, [&banners] { banners.OnClickLeftButton(); }));
  right.onClick.AddListener(WhileAlive(&banners, [&banners] { banners.OnClickRightButton(); }));
  banners.leftButton = &left;
  banners.rightButton = &right;
  return banners;
}

}  // namespace nk::kit
