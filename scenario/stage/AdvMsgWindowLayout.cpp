/*
 * Builds the parts of a message window as child objects of a rect the caller hands in, and returns
 * references through which the caller drives them. The message text sits in a scaled mask with its
 * typewriter beside it; the frames come as a pair, one shown and one hidden, with a component that
 * swaps them. Small local helpers create the rects and pictures. No state is kept between calls,
 * so a second call adds a second set of objects.
 */
#include "scenario/stage/AdvMsgWindowLayout.h"

#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/Text.h"
#include "scenario/script/AdvDefine.h"
#include "ui/kit/Theme.h"

namespace nk {
namespace {

// An image showing a picture, not a target of taps.
Image& AddImage(RectTransform& rect, std::string_view path, SpriteBorder slices = {}) {
  Image& image = rect.gameObject().AddComponent<Image>();
  ShowPicture(image, path, slices);
  // Pictures are decoration only; as raycast targets they would take taps meant for what lies
  // behind them.
  image.raycastTarget = false;
  return image;
}

// Anchors and pivot all sit at the upper left corner, so position runs from the parent's corner to
// the child's, with y pointing up: a child further down has a negative y.
RectTransform& TopLeftChild(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

RectTransform& Stretched(RectTransform& parent, std::string name) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  return rect;
}

}  // namespace

AdvMsgText& AdvMsgWindowLayout::AddMessageText(RectTransform& parent, const TextPlace& place) {
  RectTransform& mask = TopLeftChild(parent, place.maskName, place.topLeft, kTextArea);
  // The scale goes on the mask, not the text, so line breaks and font size stay the same in every
  // window. At scale 0.5 the 1200 x 222 area covers 600 x 111 of the parent.
  mask.SetLocalScale({place.scale, place.scale, 1});
  mask.gameObject().AddComponent<RectMask2D>();
  // One line high to begin with; the typewriter fits the height to the content later. The pivot is
  // at the top, so added height extends downward.
  RectTransform& textRect = TopLeftChild(mask, place.textName, {0, 0}, {kTextArea.x, AdvDefine::MESSAGE_TEXT_SIZE});
  Text& text = textRect.gameObject().AddComponent<Text>();
  text.SetFontSize(AdvDefine::MESSAGE_TEXT_SIZE);
  text.SetColor(place.ink);
  text.raycastTarget = false;
  AdvMsgText& typewriter = textRect.gameObject().AddComponent<AdvMsgText>();
  typewriter.messageText = &text;
  return typewriter;
}

AdvTextWindow& AdvMsgWindowLayout::AddFrames(RectTransform& window, GameObject& holder, std::string_view normalPicture,
                                             std::string_view alternativePicture, SpriteBorder slices) {
  RectTransform& frame = Stretched(window, "TalkFrame");
  AddImage(frame, normalPicture, slices);
  RectTransform& alternative = Stretched(window, "TalkFrameAlt");
  AddImage(alternative, alternativePicture, slices);
  alternative.gameObject().SetActive(false);
  AdvTextWindow& frames = holder.AddComponent<AdvTextWindow>();
  // The frame must be the first entry of normalWindow, as WindowDisplayChange switches only that
  // one.
  frames.normalWindow = {&frame.gameObject()};
  frames.changeWidnow = {&alternative.gameObject()};
  return frames;
}

AdvMsgWindowLayout::NamePlate AdvMsgWindowLayout::AddNamePlate(RectTransform& window, std::string_view picture,
                                                               SpriteBorder slices) {
  RectTransform& plate = RectTransform::CreateChild(window.gameObject(), "NamePlate");
  plate.anchorMin = plate.anchorMax = {0, 1};
  plate.pivot = {0, 0.5f};
  // The pivot is the middle of the plate's left side, so the 100 high plate reaches from 54 above
  // the window's upper edge to 46 below it.
  plate.anchoredPosition = {44, 4};
  plate.sizeDelta = {340, 100};
  AddImage(plate, picture, slices);
  RectTransform& nameRect = Stretched(plate, "NameText");
  Text& nameText = nameRect.gameObject().AddComponent<Text>();
  nameText.SetFontSize(kit::type::kLabel);
  nameText.SetAlignment(TextAnchor::MiddleCenter);
  // A name wider than the plate runs on past its sides instead of wrapping to a second line.
  nameText.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  nameText.raycastTarget = false;
  // White type ringed in brown reads on the plate's warm colour.
  auto& ring = nameRect.gameObject().AddComponent<Outline>();
  ring.SetEffectColor(kit::kInk);
  ring.SetEffectDistance({3, -3});
  // Added after the Text, because AdvNameText looks up a Text on its own object when it wakes and
  // replaces nameText with the result.
  AdvNameText& name = nameRect.gameObject().AddComponent<AdvNameText>();
  name.nameText = &nameText;
  return {plate.gameObject(), name};
}

RectTransform& AdvMsgWindowLayout::AddWaitIcon(RectTransform& parent, std::string_view picture, Vec2 position) {
  RectTransform& icon = RectTransform::CreateChild(parent.gameObject(), "WaitIcon");
  icon.anchorMin = icon.anchorMax = icon.pivot = {0.5f, 0.5f};
  icon.anchoredPosition = position;
  icon.sizeDelta = {60, 60};
  AddImage(icon, picture);
  icon.gameObject().SetActive(false);
  return icon;
}

}  // namespace nk
