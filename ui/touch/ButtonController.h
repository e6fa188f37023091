// The app's own push button: pressed, selected, locked and hover looks, and a click
// callback with an integer. A click is a release that follows a press with no exit in
// between; a locked or disabled button ignores every pointer event. Inner images, texts and
// outlines switch sprites and colours with the looks, each from the entry of its index in
// the matching array (an element without an entry keeps what it shows). A hover mask is
// made at run time from the "ButtonMask" template through the common loaders.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/touch/AppTouch.h"

namespace nk {

class ObjectTemplateLibrary;

class ButtonController : public AppTouch {
 public:
  static constexpr std::string_view kMaskTemplate = "ButtonMask";
  static constexpr std::string_view kMaskWhite = "ButtonWhite";
  // Registers the hover mask's template: an image shaped by the button's sprite with a white
  // child image "ButtonWhite", both ignoring touches.
  static void RegisterMaskTemplate(ObjectTemplateLibrary& library);

  SpritePtr m_sprBtnOn;
  SpritePtr m_sprBtnOff;
  // When absent, a press shrinks the button to 95 % instead.
  SpritePtr m_sprBtnDown;
  int m_paramId = 0;
  bool m_isButtonAction = true;
  Vec2 m_vec2OverScale{1, 1};
  std::vector<Ref<Image>> m_imgButtonInSide;
  std::vector<SpritePtr> m_sprButtonImageOff;
  std::vector<SpritePtr> m_sprButtonImageOn;
  std::vector<Ref<Text>> m_txtButtonInSide;
  // Filled from the texts' colours when the button wakes, unless set.
  std::vector<Color> m_colTextButtonColorOff;
  std::vector<Color> m_colTextButtonColorOn;
  std::vector<Ref<Outline>> m_outLButtonInSide;
  // Filled from the outlines' colours when the button wakes, unless set.
  std::vector<Color> m_colOutLButtonColorOff;
  std::vector<Color> m_colOutLButtonColorOn;
  // The own image's sprite when the button woke.
  SpritePtr m_sprBtnDefault;
  Ref<GameObject> m_objButtonMask;
  Color m_colBase = Color::White();
  std::function<void(int)> m_ActBtnCallback;
  bool m_isTouch = false;
  bool m_isClick = false;
  bool m_isLock = false;
  bool m_isSelect = false;
  bool m_isEnter = false;
  bool m_bEnable = true;
  // The hover-sound switch: callers set it; the button itself never reads it.
  bool m_isOverSe = true;
  // The own scale when the button woke: a release restores it.
  Vec3 m_vec3BaseScale = Vec3::One();
  Ref<Text> buttonText;
  // The label's colours with the selected look; unset: the label keeps its colour.
  std::optional<Color> SprBtnOnTextColor;
  std::optional<Color> SprBtnOffTextColor;

  void SetButtonCallback(std::function<void(int)> callback) { m_ActBtnCallback = std::move(callback); }
  const std::function<void(int)>& GetButtonCallback() const { return m_ActBtnCallback; }
  void SetOnSprite(SpritePtr sprite) { m_sprBtnOn = std::move(sprite); }
  void SetOffSprite(SpritePtr sprite) { m_sprBtnOff = std::move(sprite); }
  void SetDownSprite(SpritePtr sprite) { m_sprBtnDown = std::move(sprite); }
  void SetSelect(bool flg);
  // color false: the own image takes m_colBase; true: grey while locked, white when not.
  void SetLock(bool flg, bool color);
  void setClickEnable(bool enable) { m_bEnable = enable; }
  void SetOverSeEnable(bool enable) { m_isOverSe = enable; }
  void SetBaseColor(Color color) { m_colBase = color; }

  // True once per click since the last call, and never while locked.
  virtual bool GetClick();
  bool GetTouch() const { return m_isTouch; }
  bool GetEnter() const { return m_isEnter; }
  bool GetLock() const { return m_isLock; }
  bool GetSelect() const { return m_isSelect; }
  bool GetEnable() const { return m_bEnable; }
  void ClearTouch() { m_isTouch = false; }
  void ReleasePointer() { m_isTouch = false; }
  // Clears the hover flag whatever the argument.
  void SetEnter(bool /*flg*/) { m_isEnter = false; }
  // The release step without a pointer event.
  void OnButton() { Release(); }

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override { ButtonUpdate(); }
  void OnDisable() override;
  // Once a frame: makes the hover mask, and clears its highlight while not hovered.
  virtual void ButtonUpdate();

 private:
  bool Ignored() const { return m_isLock || !m_bEnable; }
  Image* OwnImage() const { return GetComponent<Image>(); }
  Image* MaskWhite() const;
  void Release();
  // The inner images, texts and outlines as the selected flag says.
  void ApplyInnerLook();
  void CreateMask();
  Task<void> LoadMask();

  TaskHandle maskTask_;
  bool maskMissing_ = false;
};

}  // namespace nk
