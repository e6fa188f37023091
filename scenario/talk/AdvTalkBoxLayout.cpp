/*
 * Builds the box from the outside in, then links it: a hidden window, its frames, two window sets,
 * one name plate and a tap area, and last the two components that run them. AdvInstant and
 * AdvTalkManager sit on the box rather than on the window, so hiding the window does not switch
 * off the objects they live on. The window stays hidden until a talk opens it.
 */
#include "scenario/talk/AdvTalkBoxLayout.h"

#include <string>

#include "foundation/assets/ScenePictures.h"
#include "scenario/stage/AdvMsgWindowLayout.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

using kit::AddAnchoredRect;
using kit::AddStretchedRect;

constexpr Vec2 kWindowSize{1020, 340};
// The same picture as face number 1, so the face set has a face before any windowchange command
// picks one.
constexpr kit::Picture kFacePicture{"Sprite/Talk/face_01", {}};
// The message texts are laid out at the story's message size in a rectangle scaled down to
// the window: the plain set at 0.75, the face set at 0.58.
constexpr float kPlainScale = 0.75f;
constexpr float kFaceScale = 0.58f;
// Both sets use this one place, which matters because AdvInstant keeps a single base position for
// whichever icon is in use.
constexpr Vec2 kWaitIconAt{446, -112};

struct WindowSet {
  AdvMsgText* text = nullptr;
  RectTransform* waitIcon = nullptr;
  RectTransform* root = nullptr;
};

// A window set: its text area (three lines shown) at left, its wait icon at the lower right.
WindowSet AddWindowSet(RectTransform& window, std::string name, float left, float scale) {
  // Everything in a set hangs under this root, so switching one object shows or hides the whole
  // set.
  RectTransform& root = AddStretchedRect(window, std::move(name));
  AdvMsgText& text = AdvMsgWindowLayout::AddMessageText(root, {.topLeft = {left, -84}, .scale = scale, .ink = kit::kTalkInk});
  RectTransform& icon = AdvMsgWindowLayout::AddWaitIcon(root, "Sprite/Talk/wait_icon", kWaitIconAt);
  return {&text, &icon, &root};
}

}  // namespace

AdvTalkManager& AdvTalkBoxLayout::Create(RectTransform& parent, std::unique_ptr<TalkModel> model) {
  RectTransform& box = AddStretchedRect(parent, kObjectName);
  // Built hidden, so the window's parts wake only once they are linked.
  RectTransform& window = AddAnchoredRect(box, "TalkWindow", {0.5f, 0}, {0.5f, 0}, {0, 84}, kWindowSize);
  window.gameObject().SetActive(false);

  AdvTextWindow& frames = AdvMsgWindowLayout::AddFrames(window, box.gameObject(), "Sprite/Talk/talk_window",
                                                        "Sprite/Talk/talk_window_alt", {80, 80, 80, 80});
  const WindowSet plain = AddWindowSet(window, "WindowSet0", 66, kPlainScale);
  const WindowSet face = AddWindowSet(window, "WindowSet1", 256, kFaceScale);
  // A child of the face set's root, so the face comes and goes with that set.
  RectTransform& faceRect = AddAnchoredRect(*face.root, "FaceIcon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {190, 190});
  Image& faceIcon = kit::AddStill(faceRect, kFacePicture);

  const AdvMsgWindowLayout::NamePlate plate =
      AdvMsgWindowLayout::AddNamePlate(window, "Sprite/Talk/name_plate", {52, 0, 52, 0});

  RectTransform& tapArea = AddStretchedRect(window, "TalkTapArea");
  tapArea.gameObject().AddComponent<Image>().SetColor(Color(1, 1, 1, 0));
  Button& tap = tapArea.gameObject().AddComponent<Button>();

  AdvInstant& instant = box.gameObject().AddComponent<AdvInstant>();
  instant.displayMsgText = {plain.text, face.text};
  // Both sets point to the one name plate, so a change of set keeps the name shown.
  instant.displayNameText = {&plate.name, &plate.name};
  instant.displayWaitIcon = {plain.waitIcon, face.waitIcon};
  instant.windowSet = {&plain.root->gameObject(), &face.root->gameObject()};
  instant._nameWindow = &plate.plate;
  instant.msgPasObj = &tapArea.gameObject();
  instant.faceIcon = &faceIcon;
  // Index 0 loads face_01 and index 4 face_05, matching the script's face numbers less one. The
  // fixed "0" suits single digits only.
  for (int i = 0; i < AdvInstant::kFaceCount; ++i)
    LoadSpriteInto(instant, instant.faceIconSprite[static_cast<std::size_t>(i)], "Sprite/Talk/face_0" + std::to_string(i + 1));
  instant.modelController = std::move(model);
  instant._textWindow = &frames;
  tap.onClick.AddListener(WhileAlive(&instant, [&instant] { instant.BtnForwardOnClick(); }));

  AdvTalkManager& manager = box.gameObject().AddComponent<AdvTalkManager>();
  manager.advInstant = &instant;
  manager.talkWindow = &window.gameObject();
  // Both texts are handed over, so closing the window empties the set that is not in use as well.
  manager.talkText = {plain.text->messageText, face.text->messageText};
  return manager;
}

}  // namespace nk
