#include "scenario/talk/AdvTalkBoxLayout.h"

#include <string>

#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "scenario/script/AdvDefine.h"

namespace nk {
namespace {

constexpr Vec2 kWindowSize{1020, 340};
constexpr Color kInk{0.29f, 0.2f, 0.15f, 1};
// The message texts are laid out at the engine's message sizes (20 characters of 60 a line)
// in a rectangle scaled down to the window: the plain set at 0.75, the face set at 0.58.
constexpr float kPlainScale = 0.75f;
constexpr float kFaceScale = 0.58f;
constexpr Vec2 kTextArea{1200, 222};
constexpr Vec2 kWaitIconAt{446, -112};

// An image showing a picture (see ShowPicture), not a target of taps.
Image& AddImage(RectTransform& rect, std::string_view path, SpriteBorder slices = {}) {
  Image& image = rect.gameObject().AddComponent<Image>();
  ShowPicture(image, path, slices);
  image.raycastTarget = false;
  return image;
}

RectTransform& Child(RectTransform& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

RectTransform& Stretched(RectTransform& parent, std::string name) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  return rect;
}

struct WindowSet {
  AdvMsgText* text = nullptr;
  RectTransform* waitIcon = nullptr;
  GameObject* root = nullptr;
};

// A window set: its text area (three lines shown) at left, its wait icon at the lower right.
WindowSet AddWindowSet(RectTransform& window, std::string name, float left, float scale) {
  RectTransform& root = Stretched(window, name);
  RectTransform& mask = Child(root, "TextMask", {0, 1}, {0, 1}, {left, -84}, kTextArea);
  mask.SetLocalScale({scale, scale, 1});
  mask.gameObject().AddComponent<RectMask2D>();
  RectTransform& textRect = Child(mask, "MessageText", {0, 1}, {0, 1}, {0, 0}, {kTextArea.x, 60});
  Text& text = textRect.gameObject().AddComponent<Text>();
  text.SetFontSize(AdvDefine::MESSAGE_TEXT_SIZE);
  text.SetColor(kInk);
  text.raycastTarget = false;
  AdvMsgText& typewriter = textRect.gameObject().AddComponent<AdvMsgText>();
  typewriter.messageText = &text;
  RectTransform& icon = Child(root, "WaitIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, kWaitIconAt, {60, 60});
  AddImage(icon, "Sprite/Talk/wait_icon");
  icon.gameObject().SetActive(false);
  return {&typewriter, &icon, &root.gameObject()};
}

}  // namespace

AdvTalkManager& AdvTalkBoxLayout::Create(RectTransform& parent, std::unique_ptr<TalkModel> model) {
  RectTransform& box = Stretched(parent, kObjectName);
  // Built hidden, so the window's parts wake only once they are linked.
  RectTransform& window = Child(box, "TalkWindow", {0.5f, 0}, {0.5f, 0}, {0, 84}, kWindowSize);
  window.gameObject().SetActive(false);

  RectTransform& frame = Stretched(window, "TalkFrame");
  AddImage(frame, "Sprite/Talk/talk_window", {80, 80, 80, 80});
  RectTransform& frameAlt = Stretched(window, "TalkFrameAlt");
  AddImage(frameAlt, "Sprite/Talk/talk_window_alt", {80, 80, 80, 80});
  frameAlt.gameObject().SetActive(false);

  const WindowSet plain = AddWindowSet(window, "WindowSet0", 66, kPlainScale);
  const WindowSet face = AddWindowSet(window, "WindowSet1", 256, kFaceScale);
  RectTransform& faceRect = Child(*face.root->GetComponent<RectTransform>(), "FaceIcon", {0, 0.5f}, {0, 0.5f},
                                  {40, 0}, {190, 190});
  Image& faceIcon = AddImage(faceRect, "Sprite/Talk/face_01");

  RectTransform& plate = Child(window, "NamePlate", {0, 1}, {0, 0.5f}, {44, 4}, {340, 100});
  AddImage(plate, "Sprite/Talk/name_plate", {52, 0, 52, 0});
  RectTransform& nameRect = Stretched(plate, "NameText");
  Text& nameText = nameRect.gameObject().AddComponent<Text>();
  nameText.SetFontSize(46);
  nameText.SetAlignment(TextAnchor::MiddleCenter);
  nameText.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  nameText.raycastTarget = false;
  AdvNameText& name = nameRect.gameObject().AddComponent<AdvNameText>();
  name.nameText = &nameText;

  RectTransform& tapArea = Stretched(window, "TalkTapArea");
  tapArea.gameObject().AddComponent<Image>().SetColor(Color(1, 1, 1, 0));
  Button& tap = tapArea.gameObject().AddComponent<Button>();

  AdvInstant& instant = box.gameObject().AddComponent<AdvInstant>();
  instant.displayMsgText = {plain.text, face.text};
  instant.displayNameText = {&name, &name};
  instant.displayWaitIcon = {plain.waitIcon, face.waitIcon};
  instant.windowSet = {plain.root, face.root};
  instant._nameWindow = &plate.gameObject();
  instant.msgPasObj = &tapArea.gameObject();
  instant.faceIcon = &faceIcon;
  for (int i = 0; i < AdvInstant::kFaceCount; ++i)
    LoadSpriteInto(instant, instant.faceIconSprite[static_cast<std::size_t>(i)], "Sprite/Talk/face_0" + std::to_string(i + 1));
  instant.modelController = std::move(model);
  AdvTextWindow& frames = box.gameObject().AddComponent<AdvTextWindow>();
  frames.normalWindow = {&frame.gameObject()};
  frames.changeWidnow = {&frameAlt.gameObject()};
  instant._textWindow = &frames;
  tap.onClick.AddListener(WhileAlive(&instant, [&instant] { instant.BtnForwardOnClick(); }));

  AdvTalkManager& manager = box.gameObject().AddComponent<AdvTalkManager>();
  manager.advInstant = &instant;
  manager.talkWindow = &window.gameObject();
  manager.talkText = {plain.text->messageText, face.text->messageText};
  return manager;
}

}  // namespace nk
