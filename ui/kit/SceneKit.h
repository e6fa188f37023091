// The screen kit: the parts every scene and screen is built from (the UI root, the
// scene-wide services, the menu manager and its transitions, the dialog layer) and the small
// widgets, dressed in the theme, so a screen's builder only says what the screen holds.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/render/ParticleSystem.h"
#include "foundation/scene/SceneInitializer.h"
#include "platform/core/Scene.h"
#include "ui/dialog/UIDialogAnimationScale.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuTransitionSlideOutItems.h"
#include "ui/kit/Theme.h"

namespace nk::kit {

// One of the app's pictures (built from content/pictures) and, for sliced ones, the border
// that stays unstretched.
struct Picture {
  const char* path;
  SpriteBorder slices;
};
inline constexpr Picture kButtonPicture{"Sprite/Common/button", {48, 48, 48, 48}};
inline constexpr Picture kPanelPicture{"Sprite/Common/panel", {72, 72, 72, 72}};
inline constexpr Picture kDimPicture{"Sprite/Common/dim", {}};
inline constexpr Picture kLoadingPicture{"Sprite/Common/loading", {}};
inline constexpr Picture kTapBubblePicture{"Sprite/Common/tap_bubble", {}};
inline constexpr Picture kInputFieldPicture{"Sprite/Common/input_field", {36, 36, 36, 36}};
// The scenes' backgrounds, at the reference resolution.
inline constexpr Picture kDemoBackdropPicture{"Sprite/Demo/backdrop", {}};
inline constexpr Picture kTitleBackdropPicture{"Sprite/Title/title_back", {}};
inline constexpr Picture kHomeBackdropPicture{"Sprite/Home/home_back", {}};
inline constexpr Picture kAdvBackdropPicture{"Sprite/Adv/adv_back", {}};
inline constexpr Picture kDownloadBackdropPicture{"Sprite/Download/download_back", {}};
inline constexpr Picture kCacheClearBackdropPicture{"Sprite/CacheClear/cache_clear_back", {}};
// Puts the picture on the image (sliced when it has slices); without it, as when the
// resources lack it, the image keeps its plain colour. In a scene being built for a scene
// change the picture comes a few frames later, decoded on a worker thread, and before the
// scene goes live; until then the image holds a sprite of its name without pixels (a sprite
// set on the image meanwhile stays).
void SetPicture(Image& image, const Picture& picture);

// A root canvas at the reference resolution, with the given sorting order.
RectTransform& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// The scene's screen: the main camera ("MainCamera", drawing on the screen) and the root
// canvas "Canvas" for the menus, whose first child "Backgrounds" holds the scene's
// background picture ("Background", tinted by tint). The backgrounds stay in place behind the
// menus while they slide; the menu manager shows the one each menu names.
RectTransform& CreateScreen(Scene& scene, const Picture& background, Color tint = Color::White());
// Another background of the screen, shown while a menu that names it is current.
Image& AddBackground(RectTransform& screen, std::string name, const Picture& picture, Color tint = Color::White());
// The scene-change overlay, the dispatcher, the sound manager, the resources cache, the
// common loaders, the loading indicator, the repositories, the server client and the step
// counter's wrapper. Only the first scene needs them: they outlive scene changes.
void CreateSceneServices(Scene& scene);
// The effect under every touch: bubbles that burst from the finger and fade as they rise.
ParticleSystem& AddTapBubbles(RectTransform& at);
// The scene's initializer (a plain one by default), so the scene change finds one.
template <class T = SceneInitializer>
T& CreateInitializer(Scene& scene) {
  return scene.CreateObject("SceneInitializer").AddComponent<T>();
}
// Runs call each time the scene has been shown (the initializer's OnSceneChangedAction),
// while owner lives.
void WhenShown(SceneInitializer& initializer, const LifeTracked& owner, std::function<void()> call);
// The menu manager, with the "SlideOut" and "ContentFade" transitions under the screen (see
// CreateScreen) and its backgrounds.
MenuManager& CreateMenuManager(Scene& scene, RectTransform& screen, std::string firstMenuName);
// Registers the menu with the manager; a menu other than the first is hidden as its scene
// starts, so its pictures wait until it first opens (ShowPicture).
void AddToMenus(MenuManager& manager, Menu& menu);
// A full-screen menu object under parent, registered with the manager.
template <class T, class... A>
T& AddMenu(MenuManager& manager, RectTransform& parent, std::string name, A&&... args) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  T& menu = rect.gameObject().AddComponent<T>(std::forward<A>(args)...);
  AddToMenus(manager, menu);
  return menu;
}
// A child of a menu that slides out in the given direction.
RectTransform& AddSlidingPanel(Menu& menu, std::string name, Vec2 position, Vec2 size,
                               SlideOutDirection direction = SlideOutDirection::Right);
// A menu's screen-sized panel "Panel" (or as named), sliding out to the right: what a
// screen's parts hang from, laid out from the screen's centre.
RectTransform& AddScreenPanel(Menu& menu, std::string name = "Panel");
// What texts keep free inside the frame or the panel they sit on, on each side.
inline constexpr float kTextMargin = 60;
// A centred label kLabelWidth wide, or as wide as given (a frame's inner width, when it
// sits in one).
inline constexpr float kLabelWidth = 960;
// The dialogs' width, and what their texts have of it.
inline constexpr float kDialogWidth = 900;
inline constexpr float kDialogTextWidth = kDialogWidth - 2 * kTextMargin;
Text& AddLabel(RectTransform& parent, std::string name, std::string text, Vec2 position, int fontSize = type::kTitle,
               float width = kLabelWidth);
// A ring of the colour around the text's glyphs, so that light type reads over any picture.
void Ring(Text& text, Color colour, float width = 3);
// A scene's caption in large type: dark, ringed in white, so it reads over any background.
Text& AddCaption(RectTransform& parent, std::string text, Vec2 position = {0, 200});
// A child rectangle placed from the point anchor of its parent (0 to 1 each way, {0.5, 0.5}
// the centre), its own point pivot at position, of size.
RectTransform& AddAnchoredRect(RectTransform& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                               Vec2 size);
// A child rectangle that fills its parent.
RectTransform& AddStretchedRect(RectTransform& parent, std::string name);
// The picture on rect, taking no touch.
Image& AddStill(RectTransform& rect, const Picture& picture);
// One of the app's pictures at position, of size.
Image& AddPicture(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size);
// A panel framed as the dialogs are, at position, of size.
RectTransform& AddFramedPanel(RectTransform& parent, std::string name, Vec2 position, Vec2 size);
// A vertical scroll view: the masked view and its "Content", which grows downwards from the
// top (rows stacked by RowStack). The caller places and sizes the view.
struct ScrollList {
  RectTransform& viewport;
  RectTransform& content;
  ScrollRect& scroll;
};
ScrollList AddScrollView(RectTransform& parent, std::string name);
// The scroll view "Viewport", filling parent but for inset on each side.
ScrollList AddScrollList(RectTransform& parent, Vec2 inset);
// A picture that is a button (an arrow, an icon).
Button& AddIconButton(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size);
// How a text field sets its text: the size of the typed text (the placeholder's is the step below)
// and where it stands in the frame.
struct InputFieldLook {
  int fontSize = type::kLabel;
  TextAnchor alignment = TextAnchor::MiddleLeft;
};
// A one-line text field in its frame, the placeholder shown while it is empty, the caret
// blinking while it has the focus; a text wider than the frame scrolls to show its end,
// clipped inside the frame ("TextArea"). Position from the parent's centre.
InputField& AddInputField(RectTransform& parent, std::string name, std::string placeholder, Vec2 position,
                          Vec2 size = {720, 120}, InputPrivacy privacy = InputPrivacy::Shown, InputFieldLook look = {});
// Return in the field presses the button, as a tap would (nothing while it is not
// interactable).
void PressOnSubmit(InputField& field, Button& button);
// The button picture dresses it; its colour tints the picture.
Button& AddButton(RectTransform& parent, std::string name, std::string label, Vec2 position, Vec2 size = {480, 140});


// The dialog layer over the menus: a canvas with the idle, back and front layers, the dim
// between the back and the front layer, the input blocker, and the dialog manager.
UIDialogManager& CreateDialogManager(Scene& scene);
// An idle dialog of type T: a framed panel of the given size in the middle of the screen,
// with the scale animation, registered with the manager under name; args go to T's
// constructor.
template <class T, class... A>
T& AddDialog(UIDialogManager& manager, std::string name, Vec2 size = {kDialogWidth, 700}, A&&... args) {
  RectTransform& rect = RectTransform::CreateChild(*manager.dialogParent, std::move(name));
  rect.sizeDelta = size;
  rect.gameObject().SetActive(false);
  Image& frame = rect.gameObject().AddComponent<Image>();
  frame.SetColor(kDialogColour);
  SetPicture(frame, kPanelPicture);
  rect.gameObject().AddComponent<UIDialogAnimationScale>();
  T& dialog = rect.gameObject().AddComponent<T>(std::forward<A>(args)...);
  manager.dialogList.push_back(&dialog);
  return dialog;
}
// A text inside a dialog, position from the dialog's centre. It wraps as a message: by
// phrases, in balanced lines.
Text& AddDialogText(UIDialog& dialog, std::string name, std::string text, Vec2 position, Vec2 size,
                    int fontSize = type::kBody);
// A button inside a dialog whose click runs onClick while the dialog lives.
Button& AddDialogButton(UIDialog& dialog, std::string name, std::string label, Vec2 position,
                        std::function<void()> onClick, Vec2 size = {360, 120});
// The dialogs every scene that talks to the server or asks the user holds: "OKDialog",
// "ConfirmDialog", "ConfirmImportantDialog", "NetworkErrorDialog", "MaintenanceDialog",
// "AppVersionCheckDialog" and "AuthenticationErrorDialog". Their buttons are named after
// the dialog ("OKDialogOK", "ConfirmDialogYes", ...), so each can be tapped by name.
void AddGenericDialogs(UIDialogManager& manager);

}  // namespace nk::kit
