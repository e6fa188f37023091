/*
 * Supplies the pieces scenes are built from, from canvases, screens and menus down to labels,
 * buttons and input fields, together with the services that run beside the screens. A screen
 * starts with CreateScreen, whose "Backgrounds" object AddBackground and CreateMenuManager later
 * find by name. Menus are then registered with AddToMenus, which reads the first menu's name from
 * the manager, so the manager comes first. The small builders create a child rect, place it, add
 * its components and return a reference for the caller to adjust further.
 */
#include "ui/kit/SceneKit.h"

#include "foundation/assets/ResourceLoader.h"
#include "foundation/assets/ScenePictures.h"
#include "foundation/assets/ResourcesManager.h"
#include "foundation/common/CommonWork.h"
#include "foundation/common/LoadIndicator.h"
#include "foundation/device/SocialPost.h"
#include "foundation/device/StepManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/scene/MainthreadDispatcher.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/scene/SceneInitializer.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/SceneBuilding.h"
#include "platform/render/ParticleSystem.h"
#include "platform/device/StepSource.h"
#include "ui/menu/MenuTransitionContentFade.h"
#include "ui/menu/MenuSystemBackground.h"
#include "ui/menu/MenuTransitionSlideOut.h"
#include "ui/scene/SceneTransition.h"
#include "ui/touch/TapEffect.h"

namespace nk::kit {

namespace {

// A button's label keeps clear of its rounded ends.
constexpr float kButtonTextMargin = 28;

}  // namespace

// The canvas carries its own scaler, so sizes inside it are in reference units. A higher
// sortingOrder is drawn over a lower one: CreateSceneServices uses 900, 1000 and 1100, so an
// ordinary screen must stay below 900 for the load indicator to cover it.
RectTransform& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject& root = scene.CreateObject(std::move(name));
  RectTransform& rect = RectTransform::Require(root);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  root.AddComponent<CanvasScaler>();
  return rect;
}

RectTransform& CreateScreen(Scene& scene, const Picture& background, Color tint) {
  scene.CreateObject("MainCamera").AddComponent<Camera>();
  RectTransform& canvas = CreateCanvas(scene, "Canvas");
  RectTransform& backgrounds = RectTransform::CreateChild(canvas.gameObject(), "Backgrounds");
  backgrounds.StretchToParent();
  // The switcher has to be in place before AddBackground runs, which finds it on "Backgrounds" and
  // appends to its list. The default background is therefore also the first entry of
  // backgroundList.
  auto& switcher = backgrounds.gameObject().AddComponent<MenuSystemBackground>();
  switcher.defaultBackground = &AddBackground(canvas, "Background", background, tint).gameObject();
  return canvas;
}

Image& AddBackground(RectTransform& screen, std::string name, const Picture& picture, Color tint) {
  GameObject* holder = screen.gameObject().Find("Backgrounds");
  NK_ASSERT(holder, "backgrounds belong to a screen made by CreateScreen");
  RectTransform& rect = RectTransform::CreateChild(*holder, std::move(name));
  rect.StretchToParent();
  auto& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(tint);
  image.raycastTarget = false;
  SetPicture(image, picture);
  holder->GetComponent<MenuSystemBackground>()->backgroundList.push_back(&rect.gameObject());
  return image;
}

void CreateSceneServices(Scene& scene) {
  GameObject& dispatcher = scene.CreateObject("MainthreadDispatcher");
  dispatcher.AddComponent<MainthreadDispatcher>().dontDestroy = true;
  scene.CreateObject("SoundManager").AddComponent<SoundManager>().dontDestroy = true;
  scene.CreateObject("ResourcesManager").AddComponent<ResourcesManager>().dontDestroy = true;
  scene.CreateObject("CommonWork").AddComponent<CommonWork>().dontDestroy = true;

  // Above the screens, below the scene-change overlay; hidden until a request runs.
  RectTransform& busy = CreateCanvas(scene, "LoadIndicator", 900);
  // The component sits on the canvas and is given the child to switch, so it stays active itself
  // while the picture is hidden.
  auto& loading = busy.gameObject().AddComponent<LoadIndicator>();
  loading.dontDestroy = true;
  RectTransform& indicator = RectTransform::CreateChild(busy.gameObject(), "Indicator");
  indicator.sizeDelta = {160, 160};
  SetPicture(indicator.gameObject().AddComponent<Image>(), kLoadingPicture);
  indicator.gameObject().SetActive(false);
  loading.indicatorObject = &indicator.gameObject();
  // The saved user state, then the server client that renews the token with it.
  scene.CreateObject("RepositoryManager").AddComponent<RepositoryManager>().dontDestroy = true;
  scene.CreateObject("HttpAccess").AddComponent<HttpAccess>().dontDestroy = true;
  // The step plug-in sends its count to this object by name.
  GameObject& steps = scene.CreateObject(StepSource::kReceiverObject);
  steps.AddComponent<StepManager>().dontDestroy = true;
  scene.CreateObject("SocialPost").AddComponent<SocialPost>().dontDestroy = true;

  // Above everything; opaque when the first scene starts, faded out by its start.
  RectTransform& canvas = CreateCanvas(scene, "SceneTransition", 1000);
  // The image is on the canvas's own object, so it covers the whole canvas without anchors or a
  // size.
  auto& overlay = canvas.gameObject().AddComponent<Image>();
  overlay.SetColor(Color(0, 0, 0, 1));
  canvas.gameObject().AddComponent<SceneTransition>().target = &overlay;

  // The effect under every touch, over everything; it takes no touch itself.
  RectTransform& taps = CreateCanvas(scene, "TapEffectCanvas", 1100);
  auto& tapEffect = taps.gameObject().AddComponent<TapEffect>();
  tapEffect.dontDestroy = true;
  RectTransform& bubbles = RectTransform::CreateChild(taps.gameObject(), "TapEffect");
  bubbles.sizeDelta = {120, 120};
  tapEffect.tapEffect = &AddTapBubbles(bubbles);
}

ParticleSystem& AddTapBubbles(RectTransform& at) {
  // A puff of soap bubbles that bursts from the finger, drifts up as bubbles do, swells a
  // little and fades from warm white to the colour of bath water.
  auto& bubbles = at.gameObject().AddComponent<ParticleSystem>();
  bubbles.duration = 0.1f;
  bubbles.burstCount = 12;
  // Room for five whole bursts of 12. A bubble lives at most 0.75 seconds, so quick taps can
  // overlap without cutting a burst short until more than five fall within that time.
  bubbles.maxParticles = 60;
  // In world space the bubbles already out stay where they burst when the emitter moves to the
  // next touch.
  bubbles.simulationSpace = ParticleSpace::World;
  bubbles.shapeRadius = 18;
  bubbles.startLifetime = {0.45f, 0.75f};
  bubbles.startSpeed = {240, 520};
  bubbles.startSize = {26, 64};
  bubbles.startRotation = {0, 360};
  bubbles.startSpin = {-90, 90};
  bubbles.gravity = {0, 260};
  bubbles.drag = 3;
  // Each key is a share of the lifetime and a factor on the start size: a bubble of 64 begins at
  // 38.4, is full size at a quarter of its life and ends at 80.
  bubbles.sizeOverLifetime = {{0, 0.6f}, {0.25f, 1}, {1, 1.25f}};
  // Alpha reaches 0 exactly at the end of life, so a bubble has faded out by the time it is
  // removed.
  bubbles.colorOverLifetime = {{0, Color(1, 0.98f, 0.92f, 0.95f)}, {0.6f, Color(0.85f, 0.95f, 1, 0.75f)},
                               {1, Color(0.7f, 0.9f, 1, 0)}};
  LoadSpriteInto(bubbles, bubbles.sprite, kTapBubblePicture.path);
  return bubbles;
}

// Covers both ends of the connection: the initializer's object holds it, so it ends with that
// object, and WhileAlive keeps the call from running for an owner destroyed earlier.
void WhenShown(SceneInitializer& initializer, const LifeTracked& owner, std::function<void()> call) {
  initializer.gameObject().Hold(initializer.OnSceneChangedAction.Connect(WhileAlive(&owner, std::move(call))));
}

// Registers the menu and, while its scene is still being built, has it hidden at the start unless
// it is the first one. With firstMenuName "Top", a menu called "Shop" is hidden and "Top" is left
// as it is; a menu added outside the build is only registered. The names are compared during the
// call, so both must be final by then.
void AddToMenus(MenuManager& manager, Menu& menu) {
  manager.menuList.push_back(&menu);
  SceneBuilding& building = SceneBuilding::Of(menu.engine());
  if (building.scene() == &menu.gameObject().scene() && menu.gameObject().name() != manager.firstMenuName)
    building.HideAtStart(menu.gameObject());
}

MenuManager& CreateMenuManager(Scene& scene, RectTransform& screen, std::string firstMenuName) {
  GameObject& object = scene.CreateObject("MenuManager");
  auto& manager = object.AddComponent<MenuManager>();
  // A screen may have no "Backgrounds"; the manager's background is then left as it was.
  if (GameObject* backgrounds = screen.gameObject().Find("Backgrounds"))
    manager.background = backgrounds->GetComponent<MenuSystemBackground>();
  RectTransform& parent = screen;
  // The scene change initialises the manager; starting it on its own as well would overlap.
  manager.autoInit = false;
  manager.firstMenuName = std::move(firstMenuName);

  // The transitions live on rects stretched over the screen, not on the manager, whose object is
  // outside the canvas.
  RectTransform& slide = RectTransform::CreateChild(parent.gameObject(), "SlideOut");
  slide.StretchToParent();
  auto& slideOut = slide.gameObject().AddComponent<MenuTransitionSlideOut>();
  RectTransform& fade = RectTransform::CreateChild(parent.gameObject(), "ContentFade");
  fade.StretchToParent();
  auto& contentFade = fade.gameObject().AddComponent<MenuTransitionContentFade>();
  manager.transitionList = {&slideOut, &contentFade};
  manager.defaultTransition = &slideOut;
  return manager;
}

RectTransform& AddSlidingPanel(Menu& menu, std::string name, Vec2 position, Vec2 size, SlideOutDirection direction) {
  RectTransform& panel = RectTransform::CreateChild(menu.gameObject(), std::move(name));
  panel.anchoredPosition = position;
  panel.sizeDelta = size;
  // The first panel of a menu adds the component and later ones join its list, so one component
  // knows all the panels that slide. One component per panel would leave this lookup finding just
  // one of them.
  auto* items = menu.gameObject().GetComponent<MenuTransitionSlideOutItems>();
  if (!items) items = &menu.gameObject().AddComponent<MenuTransitionSlideOutItems>();
  items->items.push_back({&panel, direction, {}, {}});
  return panel;
}

// Both anchors are one point, so size is absolute and position is the distance from that point to
// the pivot. Anchor and pivot {1, 1} with position {-20, -20}, for example, put the rect's upper
// right corner 20 units in from the parent's.
RectTransform& AddAnchoredRect(RectTransform& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                               Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

RectTransform& AddStretchedRect(RectTransform& parent, std::string name) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  return rect;
}

Image& AddStill(RectTransform& rect, const Picture& picture) {
  Image& image = rect.gameObject().AddComponent<Image>();
  SetPicture(image, picture);
  image.raycastTarget = false;
  return image;
}

RectTransform& AddScreenPanel(Menu& menu, std::string name) {
  return AddSlidingPanel(menu, std::move(name), {0, 0}, kReferenceSize);
}

// Leaves raycastTarget at the Image's default. AddIconButton relies on its picture taking touches,
// so a picture that is mere decoration has to be switched off by its caller.
Image& AddPicture(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  Image& image = rect.gameObject().AddComponent<Image>();
  SetPicture(image, picture);
  return image;
}

Button& AddIconButton(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size) {
  Image& image = AddPicture(parent, std::move(name), picture, position, size);
  Button& button = image.gameObject().AddComponent<Button>();
  button.targetGraphic = &image;
  return button;
}

RectTransform& AddFramedPanel(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& panel = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  panel.anchoredPosition = position;
  panel.sizeDelta = size;
  SetPicture(panel.gameObject().AddComponent<Image>(), kPanelPicture);
  return panel;
}

// The content hangs from the view's top edge: its anchors span x from 0 to 1, so a sizeDelta.x of
// 0 means as wide as the view, and the pivot at the top makes added height grow downwards. It
// starts with no height, and the view itself has not been placed or sized; that is left to the
// caller, as AddScrollList shows.
ScrollList AddScrollView(RectTransform& parent, std::string name) {
  RectTransform& view = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  view.gameObject().AddComponent<RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  RectTransform& content = RectTransform::CreateChild(view.gameObject(), "Content");
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 0};
  scroll.content = &content;
  return {view, content, scroll};
}

ScrollList AddScrollList(RectTransform& parent, Vec2 inset) {
  const ScrollList list = AddScrollView(parent, "Viewport");
  // Stretched first, as the offsets count from the anchors. An inset of {24, 28} leaves the
  // viewport 48 units narrower and 56 shorter than its parent.
  list.viewport.StretchToParent();
  list.viewport.SetOffsetMin(inset);
  list.viewport.SetOffsetMax({-inset.x, -inset.y});
  return list;
}

Text& AddLabel(RectTransform& parent, std::string name, std::string text, Vec2 position, int fontSize, float width) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  // The height follows the font, 64 units for size 40, which leaves room for one line; a taller
  // text needs its box enlarged by the caller.
  rect.sizeDelta = {width, static_cast<float>(fontSize) * 1.6f};
  auto& label = rect.gameObject().AddComponent<Text>();
  label.SetFontSize(fontSize);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetText(std::move(text));
  return label;
}

// Adds a new Outline at every call, so ringing the same text twice stacks two of them.
void Ring(Text& text, Color colour, float width) {
  auto& ring = text.gameObject().AddComponent<Outline>();
  ring.SetEffectColor(colour);
  ring.SetEffectDistance({width, -width});
}

Text& AddCaption(RectTransform& parent, std::string text, Vec2 position) {
  Text& caption = AddLabel(parent, "Caption", std::move(text), position, type::kDisplay);
  caption.SetColor(kTextColour);
  caption.raycastTarget = false;
  auto& ring = caption.gameObject().AddComponent<Outline>();
  ring.SetEffectColor(Color(1, 1, 1, 0.85f));
  ring.SetEffectDistance({3, -3});
  return caption;
}

InputField& AddInputField(RectTransform& parent, std::string name, std::string placeholder, Vec2 position, Vec2 size,
                          InputPrivacy privacy, InputFieldLook look) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  Image& frame = rect.gameObject().AddComponent<Image>();
  SetPicture(frame, kInputFieldPicture);
  InputField& field = rect.gameObject().AddComponent<InputField>();
  field.targetGraphic = &frame;
  field.privacy = privacy;
  // A field 600 wide leaves 600 - 56 - 12 = 532 for the text; the masking area below is then 548,
  // 8 more on each side.
  const float width = size.x - 2 * kButtonTextMargin - 12;
  // A little wider than the text, so that the caret after a full line is not cut.
  RectTransform& area = RectTransform::CreateChild(rect.gameObject(), "TextArea");
  area.sizeDelta = {width + 16, size.y};
  area.gameObject().AddComponent<RectMask2D>();
  Text& hint = AddLabel(area, "Placeholder", std::move(placeholder), {0, 0}, type::StepBelow(look.fontSize), width);
  hint.SetColor(kPlaceholderInk);
  Text& text = AddLabel(area, "Text", "", {0, 0}, look.fontSize, width);
  text.SetColor(kTextColour);
  // A line longer than its box runs on instead of wrapping, and the area's mask cuts off what
  // sticks out.
  text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  for (Text* label : {&hint, &text}) {
    label->SetAlignment(look.alignment);
    // AddLabel sized each box for its own font; at the field's full height the two labels line up
    // although their font sizes differ.
    label->rectTransform().sizeDelta.y = size.y;
    label->raycastTarget = false;  // the field takes the touch
  }
  RectTransform& bar = RectTransform::CreateChild(area.gameObject(), "Caret");
  bar.sizeDelta = {4, static_cast<float>(look.fontSize) * 1.15f};
  Image& caret = bar.gameObject().AddComponent<Image>();
  caret.SetColor(kTextColour);
  caret.raycastTarget = false;
  caret.SetEnabled(false);
  field.textComponent = &text;
  field.placeholder = &hint;
  field.caret = &caret;
  return field;
}

void PressOnSubmit(InputField& field, Button& button) {
  // Sends a submit event to the button's object instead of invoking onClick, so the button's own
  // handling decides what the press does. The submitted text is ignored, and WhileAlive covers a
  // button destroyed before the field.
  field.onSubmit.AddListener(WhileAlive(&button, [&button](const std::string&) {
    BaseEventData data;
    ExecuteEvents::Execute(&button.gameObject(), HandlerRole::Submit, data);
  }));
}

Button& AddButton(RectTransform& parent, std::string name, std::string label, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  auto& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(kWhite);
  SetPicture(image, kButtonPicture);
  auto& button = rect.gameObject().AddComponent<Button>();
  Text& text = AddLabel(rect, "Text", std::move(label), {0, 0}, type::kLabel, size.x - 2 * kButtonTextMargin);
  text.SetColor(kTextColour);
  text.raycastTarget = false;  // the button takes the touch
  button.targetGraphic = &image;
  // The label spans the button inside its margins, also when a screen sizes the button anew.
  RectTransform& area = text.rectTransform();
  // Anchors at opposite corners turn sizeDelta into a difference from the button's size: -56 gives
  // a label of 504 in a button 560 wide, and 244 once that is resized to 300. Position and size
  // are written after the anchors, which change what both mean, and replace the values AddLabel
  // set.
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  area.anchoredPosition = {0, 0};
  area.sizeDelta = {-2 * kButtonTextMargin, 0};
  return button;
}

}  // namespace nk::kit
