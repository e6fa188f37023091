// A button whose look is an instance of a template (ButtonAnimationSetting) driven by an
// animation state machine: it dresses the instance with sprites, a label, a size and a
// disabled look, plays the template's states on touch, fires clickUpEvent at once on a
// click and clickEvent when the click animation has played 80 % of its length.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TaskScheduler.h"
#include "ui/widgets/ButtonAnimationSetting.h"

namespace nk {

// Effect names for the press and the click. An empty name plays nothing, and ResetSeSetting
// returns both to that.
struct SeSetting {
  std::string pressSeName;
  std::string clickSeName;
};

// The flags interactable_, currAnimation_ and isPress together decide which animations and clicks
// get through, so state changes belong in SetInteractable and PlayAnimation.
class ButtonAnimation final : public Component, public PointerHandler {
 public:
  // The share of the click state's length after which clickEvent fires.
  static constexpr float kClickEventTime = 0.8f;

  // Copied in Awake; assigning another template later does not rebuild the look.
  Ref<ButtonAnimationSetting> buttonTemplate;
  bool disableInputBlock = false;  // not read
  // A null sprite keeps the template's own; without buttonDisableSprite no single disabled image
  // is made.
  SpritePtr buttonOnSprite, buttonOffSprite, buttonDisableSprite;
  // Matched by index to the look's image lists, and used only when the counts are equal.
  std::vector<SpritePtr> buttonOnSpriteList, buttonOffSpriteList, buttonDisableSpriteList;
  std::string buttonText;
  // Zero or less keeps the template's font size.
  int buttonTextSize = 0;
  Color buttonTextColor = Color::White();
  Color buttonDisableTextColor = Color::White();
  // Tints buttonDisableImage whenever the off look is applied; the images in
  // buttonDisableImageList are not tinted.
  Color buttonDisableImageColor = Color::White();
  Vec2 buttonSize;
  SeSetting seSetting;
  // The live instance that the look setters work on, filled in Awake.
  Ref<ButtonAnimationSetting> buttonObj;
  // True from an accepted Tap until the next accepted animation of another type.
  bool isPress = false;
  // This and the next two fields hold the copies BuildDisabledLook makes, empty where there was
  // nothing to copy.
  Ref<Image> buttonDisableImage;
  std::vector<Ref<Image>> buttonDisableImageList;
  Ref<Text> buttonDisableText;

  ButtonAnimationSetting* ButtonTemplate() const { return buttonTemplate.get(); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  ButtonAnimationType CurrAnimation() const { return currAnimation_; }

  // In these pairs the form without an argument reapplies the configured field; the form with one
  // changes the live look and leaves the field as it was.
  void SetButtonText();
  void SetButtonText(const std::string& value);
  void SetButtonTextSize();
  void SetButtonTextSize(int size);
  void SetButtonTextColor();
  void SetButtonTextColor(Color color);
  void SetButtonSize();
  void SetButtonSize(Vec2 size);
  void SetButtonOnSprite(SpritePtr sprite);
  void SetButtonOffSprite(SpritePtr sprite);
  void SetButtonOnSpriteList(const std::vector<SpritePtr>& sprites);
  void SetButtonOffSpriteList(const std::vector<SpritePtr>& sprites);
  void SetDisableText(const std::string& value);
  void SetPressSeName(std::string name) { seSetting.pressSeName = std::move(name); }
  void SetClickSeName(std::string name) { seSetting.clickSeName = std::move(name); }
  void ResetSeSetting() { seSetting = {}; }

  // Keep the returned id: removing a single listener needs it.
  ListenerId AddClickEvent(std::function<void()> fn) { return clickEvent_.AddListener(std::move(fn)); }
  void RemoveClickEvent(ListenerId id) { clickEvent_.RemoveListener(id); }
  void ResetClickEvent() { clickEvent_.RemoveAllListeners(); }
  ListenerId AddClickUpEvent(std::function<void()> fn) { return clickUpEvent_.AddListener(std::move(fn)); }
  void RemoveClickUpEvent(ListenerId id) { clickUpEvent_.RemoveListener(id); }
  void ResetClickUpEvent() { clickUpEvent_.RemoveAllListeners(); }

  void PlayAnimation(ButtonAnimationType type);

  HandlerRoles handledRoles() const override {
    return {HandlerRole::PointerDown, HandlerRole::PointerUp, HandlerRole::PointerClick, HandlerRole::PointerExit,
            HandlerRole::Cancel};
  }
  void OnPointerDown(PointerEventData& event) override;
  // Empty because the release is played by OnPointerClick, or cancelled by OnPointerExit.
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnCancel(BaseEventData& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Dress();
  void BuildDisabledLook();
  void ApplyLook();
  void PlaySe(const std::string& name);
  Task<void> WaitForClickAnimation();
  // After Disappear, presses and clicks are ignored until Appearance is played.
  bool Accepting() const { return interactable_ && currAnimation_ != ButtonAnimationType::Disappear; }

  bool interactable_ = true;
  ButtonAnimationType currAnimation_ = ButtonAnimationType::Appearance;
  ListenerList<> clickEvent_;
  ListenerList<> clickUpEvent_;
  // The one clickEvent_ still waiting, if any; OnDisable and SetInteractable(false) stop it.
  TaskHandle clickTask_;
};

}  // namespace nk
