/*
 * Awake replaces an existing look with a copy of the template, and Dress applies the configured
 * sprites, text and size and builds the disabled copies. Presses, clicks and exits end in
 * PlayAnimation, which fires the animator's triggers and records the state in currAnimation_; a
 * click also starts a task that watches the animator before it fires clickEvent_. SetInteractable
 * swaps normal and disabled objects through ApplyLook and drops a waiting click event.
 */
#include "ui/widgets/ButtonAnimation.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// Clones the image's whole object under the same parent and gives the clone the sprite. The result
// is null when the clone carries no Image.
Image* CopyImage(Image& original, SpritePtr sprite) {
  GameObject& copy = GameObject::Instantiate(original.gameObject(), original.gameObject().parent());
  auto* image = copy.GetComponent<Image>();
  if (image) image->SetSprite(std::move(sprite));
  return image;
}

void Show(Graphic* graphic, bool shown) {
  if (graphic) graphic->gameObject().SetActive(shown);
}

}  // namespace

// The look already assigned, or else the first one found in the hierarchy, active or not, gives
// way to the template's copy. Without a template buttonObj stays empty and the look setters do
// nothing.
void ButtonAnimation::Awake() {
  if (!buttonObj) buttonObj = gameObject().GetComponentInChildren<ButtonAnimationSetting>(Inactive::Include);
  if (buttonObj) buttonObj->gameObject().Destroy();
  buttonObj = nullptr;
  if (ButtonAnimationSetting* source = buttonTemplate.get()) {
    GameObject& copy = GameObject::Instantiate(source->gameObject(), &gameObject());
    copy.SetActive(true);  // the instance is the look in use
    buttonObj = copy.GetComponent<ButtonAnimationSetting>();
    Dress();
  }
  currAnimation_ = ButtonAnimationType::Appearance;
}

// A click event still waiting for its animation is dropped here, so clickEvent_ does not fire for
// that click.
void ButtonAnimation::OnDisable() { clickTask_.Stop(); }

// Fields left at their defaults keep what the template has; the text colour is the exception and
// is set regardless. BuildDisabledLook must follow the setters, because it clones the dressed
// objects and so takes over their text and size. ApplyLook comes last, to hide whichever set is
// not in use.
void ButtonAnimation::Dress() {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look) return;
  if (buttonOnSprite && look->onImage) look->onImage->SetSprite(buttonOnSprite);
  if (buttonOffSprite && look->offImage) look->offImage->SetSprite(buttonOffSprite);
  if (!buttonOnSpriteList.empty()) SetButtonOnSpriteList(buttonOnSpriteList);
  if (!buttonOffSpriteList.empty()) SetButtonOffSpriteList(buttonOffSpriteList);
  if (!buttonText.empty()) SetButtonText();
  if (buttonTextSize > 0) SetButtonTextSize();
  SetButtonTextColor();
  if (!(buttonSize == Vec2())) SetButtonSize();
  BuildDisabledLook();
  ApplyLook();
}

// Copies from an earlier call are destroyed before new ones are made, so a repeated call does not
// pile them up.
void ButtonAnimation::BuildDisabledLook() {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look) return;
  if (buttonDisableSprite && look->onImage) {
    if (buttonDisableImage) buttonDisableImage->gameObject().Destroy();
    buttonDisableImage = CopyImage(*look->onImage, buttonDisableSprite);
  }
  if (!look->onImageList.empty() && !buttonDisableSpriteList.empty()) {
    // Images and sprites pair up by index, so unequal counts, such as 3 images and 2 sprites, are
    // logged and no list copies are made.
    if (look->onImageList.size() != buttonDisableSpriteList.size()) {
      Log::Error("ButtonAnimation: 無効時の画像一覧と通常時の画像一覧の個数が一致しません。");
    } else {
      for (auto& image : buttonDisableImageList)
        if (image) image->gameObject().Destroy();
      buttonDisableImageList.clear();
      for (std::size_t i = 0; i < look->onImageList.size(); ++i) {
        Image* original = look->onImageList[i].get();
        // A missing original leaves an empty entry, which keeps the indexes in step with
        // onImageList; Show skips it later.
        buttonDisableImageList.emplace_back(original ? CopyImage(*original, buttonDisableSpriteList[i]) : nullptr);
      }
    }
  }
  if (Text* label = look->text.get()) {
    if (buttonDisableText) buttonDisableText->gameObject().Destroy();
    // The copy holds the label's text as it is now. Later SetButtonText calls do not reach it;
    // SetDisableText does.
    GameObject& copy = GameObject::Instantiate(label->gameObject(), label->gameObject().parent());
    buttonDisableText = copy.GetComponent<Text>();
    if (buttonDisableText) buttonDisableText->SetColor(buttonDisableTextColor);
  }
}

// When off, a normal part is hidden only where a disabled counterpart exists, so a button without
// a disabled sprite keeps its normal image in view.
void ButtonAnimation::ApplyLook() {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look) return;
  if (interactable_) {
    Show(look->onImage.get(), true);
    for (auto& image : look->onImageList) Show(image.get(), true);
    Show(buttonDisableImage.get(), false);
    for (auto& image : buttonDisableImageList) Show(image.get(), false);
    Show(look->text.get(), true);
    Show(buttonDisableText.get(), false);
    return;
  }
  // A button switched off in mid-press would otherwise stay in Tap. Wait is the one type
  // PlayAnimation accepts while the button is off, and it also clears isPress.
  if (currAnimation_ == ButtonAnimationType::Tap) PlayAnimation(ButtonAnimationType::Wait);
  if (buttonDisableImage) {
    Show(look->onImage.get(), false);
    Show(buttonDisableImage.get(), true);
    buttonDisableImage->SetColor(buttonDisableImageColor);
  }
  if (!buttonDisableImageList.empty()) {
    for (auto& image : look->onImageList) Show(image.get(), false);
    for (auto& image : buttonDisableImageList) Show(image.get(), true);
  }
  if (buttonDisableText) {
    Show(look->text.get(), false);
    Show(buttonDisableText.get(), true);
  }
}

// The flag is set before ApplyLook, which reads it to choose the look. Switching off also cancels
// a click event that has not fired yet.
void ButtonAnimation::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyLook();
  if (!interactable) clickTask_.Stop();
}

void ButtonAnimation::SetButtonText() { SetButtonText(buttonText); }
void ButtonAnimation::SetButtonText(const std::string& value) {
  if (ButtonAnimationSetting* look = buttonObj.get(); look && look->text) look->text->SetText(value);
}
void ButtonAnimation::SetButtonTextSize() { SetButtonTextSize(buttonTextSize); }
void ButtonAnimation::SetButtonTextSize(int size) {
  if (ButtonAnimationSetting* look = buttonObj.get(); look && look->text) look->text->SetFontSize(size);
}
void ButtonAnimation::SetButtonTextColor() { SetButtonTextColor(buttonTextColor); }
void ButtonAnimation::SetButtonTextColor(Color color) {
  if (ButtonAnimationSetting* look = buttonObj.get(); look && look->text) look->text->SetColor(color);
}
void ButtonAnimation::SetButtonSize() { SetButtonSize(buttonSize); }
// Resizes the single on and off images; the image lists and disabled copies already made keep
// their sizes.
void ButtonAnimation::SetButtonSize(Vec2 size) {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look) return;
  for (Image* image : {look->onImage.get(), look->offImage.get()})
    if (image)
      if (auto* rect = RectTransform::Find(image->gameObject())) rect->sizeDelta = size;
}
void ButtonAnimation::SetButtonOnSprite(SpritePtr sprite) {
  if (ButtonAnimationSetting* look = buttonObj.get(); look && look->onImage) look->onImage->SetSprite(std::move(sprite));
}
void ButtonAnimation::SetButtonOffSprite(SpritePtr sprite) {
  if (ButtonAnimationSetting* look = buttonObj.get(); look && look->offImage)
    look->offImage->SetSprite(std::move(sprite));
}
// Applied whole or not at all: a count different from that of onImageList changes nothing and is
// not logged.
void ButtonAnimation::SetButtonOnSpriteList(const std::vector<SpritePtr>& sprites) {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look || look->onImageList.size() != sprites.size()) return;
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (look->onImageList[i]) look->onImageList[i]->SetSprite(sprites[i]);
}
void ButtonAnimation::SetButtonOffSpriteList(const std::vector<SpritePtr>& sprites) {
  ButtonAnimationSetting* look = buttonObj.get();
  if (!look || look->offImageList.size() != sprites.size()) return;
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (look->offImageList[i]) look->offImageList[i]->SetSprite(sprites[i]);
}
// A disabled label that is empty stays empty; only existing text is replaced.
void ButtonAnimation::SetDisableText(const std::string& value) {
  if (buttonDisableText && !buttonDisableText->text().empty()) buttonDisableText->SetText(value);
}

// While the button is off only Wait passes, and after Disappear only Appearance or Disappear does.
// A refused type changes neither isPress nor currAnimation_, while an accepted one is recorded
// even if the animator has no matching trigger.
void ButtonAnimation::PlayAnimation(ButtonAnimationType type) {
  if (!interactable_ && type != ButtonAnimationType::Wait) return;
  if (currAnimation_ == ButtonAnimationType::Disappear && type != ButtonAnimationType::Appearance &&
      type != ButtonAnimationType::Disappear)
    return;
  ButtonAnimationSetting* look = buttonObj.get();
  auto trigger = [look](const std::string& name) {
    Animator* animator = look ? look->animator.get() : nullptr;
    if (animator && animator->controller() && animator->controller()->FindParameter(name)) animator->SetTrigger(name);
  };
  switch (type) {
    case ButtonAnimationType::Appearance:
      // Appearance has no trigger name; it is played by switching the look's object off and on
      // again.
      if (look) {
        look->gameObject().SetActive(false);
        look->gameObject().SetActive(true);
      }
      break;
    case ButtonAnimationType::Wait:
      if (look) trigger(look->waitParameterName);
      break;
    case ButtonAnimationType::Tap:
      if (look) trigger(look->pressParameterName);
      isPress = true;
      currAnimation_ = ButtonAnimationType::Tap;
      // Returns early because the shared lines at the end clear isPress, which Decide and Cancel
      // need in order to fire their triggers.
      return;
    case ButtonAnimationType::Decide:
      if (isPress && look) trigger(look->releaseParameterName);
      break;
    case ButtonAnimationType::Cancel:
      if (isPress && look) trigger(look->cancelParameterName);
      break;
    case ButtonAnimationType::Disappear:
      if (look) trigger(look->disappearParameterName);
      break;
  }
  isPress = false;
  currAnimation_ = type;
}

void ButtonAnimation::PlaySe(const std::string& name) {
  if (name.empty()) return;
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(name);
}

void ButtonAnimation::OnPointerDown(PointerEventData&) {
  if (!Accepting()) return;
  PlaySe(seSetting.pressSeName);
  PlayAnimation(ButtonAnimationType::Tap);
}

void ButtonAnimation::OnPointerClick(PointerEventData&) {
  if (!Accepting()) return;
  PlaySe(seSetting.clickSeName);
  PlayAnimation(ButtonAnimationType::Decide);
  // Fires before the check for a running task, so a second click during the animation still raises
  // this event.
  clickUpEvent_.Invoke();
  // One click event per animation: a second tap while it plays does not queue another.
  if (!clickTask_.done()) return;
  clickTask_ = StartTask(WaitForClickAnimation(), "click event");
}

// Needs no Accepting check, since PlayAnimation itself refuses Cancel while the button is off or
// has disappeared. After a completed click isPress is already false, so leaving records Cancel
// without a trigger.
void ButtonAnimation::OnPointerExit(PointerEventData&) { PlayAnimation(ButtonAnimationType::Cancel); }

void ButtonAnimation::OnCancel(BaseEventData&) { PlayAnimation(ButtonAnimationType::Cancel); }

Task<void> ButtonAnimation::WaitForClickAnimation() {
  // Gives the animator a frame to take up the trigger just set, before its progress is read.
  co_await NextFrame();
  for (;;) {
    // Looked up again each frame, because the look may be gone after a wait.
    ButtonAnimationSetting* look = buttonObj.get();
    Animator* animator = look ? look->animator.get() : nullptr;
    // Without a state machine there is nothing to wait for: the event fires now.
    if (!animator || !animator->controller() ||
        animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= kClickEventTime) {
      clickEvent_.Invoke();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace nk
