/*
 * Builds parts of the home screen in code: each function creates its objects under the given
 * parent, fills the Ref fields of the component that drives them and returns that component. What
 * a function cannot know, such as the weather icon's driver or the places the tutorial points at,
 * is left for the caller to set. Positions and sizes are fixed here, and some of them are tied to
 * the scales the tutorial animates with.
 */
#include "title_home/home/HomeScreens.h"

#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/Outline.h"
#include "title_home/home/FocusDim.h"
#include "title_home/home/HomeWeatherIcon.h"
#include "title_home/home/Home_Tutorial.h"
#include "ui/kit/HomeKit.h"
#include "ui/menu/UIMenuButton.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kWeatherSetPicture{"Sprite/Home/weather_set", {}};
constexpr Picture kWeatherNotSetPicture{"Sprite/Home/weather_not_set", {}};
constexpr Picture kFocusCirclePicture{"Sprite/Home/focus_circle", {}};
constexpr Picture kFocusSemicirclePicture{"Sprite/Home/focus_semicircle", {}};
constexpr Picture kFocusSquarePicture{"Sprite/Home/focus_square", {}};
constexpr Picture kHeaderGlowPicture{"Sprite/Home/header_glow", {48, 48, 48, 48}};

}  // namespace

// A round feature button with its caption below it.
Button& AddFeatureButton(RectTransform& parent, const char* name, const char* label, const Picture& picture, Vec2 at,
                         float size) {
  Button& button = AddIconButton(parent, name, picture, at, {size, size});
  // The caption's centre lies half the button plus 28 below the button's centre: a button of size
  // 200 at y 0 has its caption at y -128. It is a child of parent and not of the button, so moving
  // or hiding the button alone leaves the caption where it is.
  Text& caption = AddText(parent, std::string(name) + "Label", label, {at.x, at.y - size / 2 - 28}, type::kSmall, 240,
                          TextAnchor::MiddleCenter, kInk);
  caption.gameObject().AddComponent<Outline>().SetEffectColor(kWhite);
  return button;
}

// The weather button: its two looks, the icon, and the highest and lowest temperatures.
HomeWeatherIcon& AddWeatherButton(RectTransform& parent) {
  Button& button = AddIconButton(parent, "WeatherButton", kWeatherSetPicture, {380, 600}, {300, 150});
  button.gameObject().AddComponent<UIMenuButton>().menu = "Weather";
  RectTransform& rect = *RectTransform::Find(button.gameObject());
  auto& weather = button.gameObject().AddComponent<HomeWeatherIcon>();
  weather.buttonImage = button.gameObject().GetComponent<Image>();
  // Both looks go into the component's own fields because SetTemperature swaps between them; until
  // its first call the button keeps the set look it was made with.
  LoadSpriteInto(weather, weather.setSprite, kWeatherSetPicture.path);
  LoadSpriteInto(weather, weather.notSetSprite, kWeatherNotSetPicture.path);
  RectTransform& icon = RectTransform::CreateChild(button.gameObject(), "WeatherIcon");
  icon.anchoredPosition = {-78, 0};
  icon.sizeDelta = {120, 120};
  // The icon takes no touches itself, so a tap on it still counts for the button beneath.
  icon.gameObject().AddComponent<Image>().raycastTarget = false;
  icon.gameObject().SetActive(false);
  // Red and sea blue, each at 4.5:1 on the button's pale plate.
  const Color high = kRedInk, low{0.15f, 0.35f, 0.65f, 1};
  // The zeros stand only until SetTemperature writes the real values. Numbers are right-aligned
  // and units left-aligned, so a short "5" and a long "-12" both end next to their unit.
  weather.highestTempatureText =
      &AddText(rect, "HighestTemperature", "0", {52, 26}, type::kLabel, 110, TextAnchor::MiddleRight, high);
  weather.lowestTempatureText =
      &AddText(rect, "LowestTemperature", "0", {52, -28}, type::kBody, 110, TextAnchor::MiddleRight, low);
  weather.highestUnitText =
      &AddText(rect, "HighestUnit", "℃", {120, 26}, type::kFine, 40, TextAnchor::MiddleLeft, high);
  weather.lowestUnitText = &AddText(rect, "LowestUnit", "℃", {120, -28}, type::kFine, 40, TextAnchor::MiddleLeft, low);
  Text& none =
      AddText(rect, "NoForecast", "予報は\nまだです", {64, 0}, type::kFine, 140, TextAnchor::MiddleCenter, kInk);
  // Height for two lines: one em for the first, one line step for the second, and 8 to spare. A
  // change to the number of lines in the text has to be carried over here.
  none.rectTransform().sizeDelta.y = type::kFine * (1 + Text::kLineHeightEm) + 8;
  weather.noForecastText = &none;
  weather.noForecastText->gameObject().SetActive(false);
  return weather;
}

// The tutorial's layer over the screen: the dim with its hole, the ring that marks the hole,
// the glow on the header and the touch block.
Home_Tutorial& AddTutorial(RectTransform& canvas) {
  RectTransform& layer = RectTransform::CreateChild(canvas.gameObject(), "HomeTutorial");
  layer.StretchToParent();
  auto& tutorial = layer.gameObject().AddComponent<Home_Tutorial>();
  // FocusPosition stops its climb through the parents at this object, so the places it finds are
  // in the canvas's coordinates, which the stretched layer shares.
  tutorial.layoutRoot = &canvas;
  RectTransform& dimRect = RectTransform::CreateChild(layer.gameObject(), "TutorialDim");
  dimRect.StretchToParent();
  auto& dim = dimRect.gameObject().AddComponent<FocusDim>();
  dim.SetColor(Color(0.05f, 0.04f, 0.1f, 0.62f));
  dim.raycastTarget = false;
  Image& ring = AddPicture(layer, "TutorialMask", kFocusCirclePicture, {0, 0}, {260, 260});
  ring.raycastTarget = false;
  // The dim takes its hole from the ring's rectangle, so moving or scaling the ring moves the hole
  // with it.
  dim.mask = &ring.rectTransform();
  Image& glow = AddPicture(layer, "TutorialHeaderMask", kHeaderGlowPicture, {0, 0}, {1080, 230});
  // Sliced drawing keeps the picture's borders at their own size while the middle stretches to the
  // header's 1080 by 230.
  glow.SetType(ImageType::Sliced);
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  RectTransform& block = RectTransform::CreateChild(layer.gameObject(), "TutorialTouchBlock");
  block.StretchToParent();
  Image& blocker = block.gameObject().AddComponent<Image>();
  // Invisible, yet still a touch target: the dim, ring and glow let touches through, so this image
  // alone blocks the screen below. Home_Tutorial turns the block on and off by enabling it.
  blocker.SetColor(Color::Clear());
  tutorial.BG = &dim;
  tutorial.mask = &ring.rectTransform();
  tutorial.mask_header = &glow.gameObject();
  tutorial.raycastImage = &blocker;
  // Sized before loading, because the elements are passed by reference and growing the vector
  // later would move them. The order is fixed too: MoveMaskObject picks by index and treats 2 as
  // the rectangle.
  tutorial.mask_Image.resize(3);
  LoadSpriteInto(tutorial, tutorial.mask_Image[0], kFocusCirclePicture.path);
  LoadSpriteInto(tutorial, tutorial.mask_Image[1], kFocusSemicirclePicture.path);
  LoadSpriteInto(tutorial, tutorial.mask_Image[2], kFocusSquarePicture.path);
  // The circle (260 across) closes in to its own size and opens up past the screen's edges;
  // the square (500 a side) closes in on the header's plate.
  tutorial.circleCurve = AnimationCurve{{0, 1}, {0.2f, 4}, {1, 9}};
  tutorial.squareCurveX = AnimationCurve{{0, 2.16f}, {0.2f, 2}, {1, 4}};
  tutorial.squareCurveY = AnimationCurve{{0, 0.46f}, {0.2f, 2}, {1, 4}};
  ring.rectTransform().sizeDelta = {260, 260};
  return tutorial;
}

}  // namespace nk
