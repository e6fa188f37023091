/*
 * Turns pointer events into looks and clicks. A press sets m_isTouch and the pressed look; a
 * release puts back the look that m_isSelect calls for and counts as a click only if m_isTouch is
 * still set, which an exit clears. The hover mask comes from a task that ButtonUpdate starts, so
 * the handlers also work before it exists. While the button is locked or disabled, the handlers
 * and Release return before changing anything.
 */
#include "ui/touch/ButtonController.h"

#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/common/CommonWork.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"

namespace nk {

namespace {

constexpr float kPressScale = 0.95f;
constexpr float kHoverAlpha = 0.25f;

// Null past the end, which lets a sprite or colour array be shorter than the list of elements it
// dresses.
template <class T>
const T* Entry(const std::vector<T>& values, std::size_t i) {
  return i < values.size() ? &values[i] : nullptr;
}

// An empty sprite leaves the image as it is. The native size is applied with each swap, so a
// sprite of other dimensions is not stretched into the old size.
void ShowSprite(Image* image, const SpritePtr* sprite) {
  if (!image || !sprite || !*sprite) return;
  image->SetSprite(*sprite);
  image->SetNativeSize();
}

}  // namespace

void ButtonController::RegisterMaskTemplate(ObjectTemplateLibrary& library) {
  library.Register(std::string(kMaskTemplate), [](GameObject& root) {
    RectTransform& rect = RectTransform::Require(root);
    rect.StretchToParent();
    auto& shape = root.AddComponent<Image>();
    shape.raycastTarget = false;
    // Both images start with alpha 0; hovering later raises only the child's alpha, while this one
    // just supplies the shape.
    shape.SetColor(Color(1, 1, 1, 0));
    RectTransform& white = RectTransform::CreateChild(root, std::string(kMaskWhite));
    white.StretchToParent();
    auto& whiteImage = white.gameObject().AddComponent<Image>();
    whiteImage.raycastTarget = false;
    whiteImage.SetColor(Color(1, 1, 1, 0));
  });
}

void ButtonController::Awake() {
  m_vec3BaseScale = gameObject().transform().localScale;
  if (Image* image = OwnImage()) m_sprBtnDefault = image->sprite();
  // An empty reference still adds a white entry, so that each colour keeps the index of its text.
  // An array that already holds anything is left alone, even if it is shorter than the list.
  if (!m_txtButtonInSide.empty() && m_colTextButtonColorOff.empty())
    for (const auto& text : m_txtButtonInSide) m_colTextButtonColorOff.push_back(text ? text->color() : Color::White());
  if (!m_outLButtonInSide.empty() && m_colOutLButtonColorOff.empty())
    for (const auto& outline : m_outLButtonInSide)
      m_colOutLButtonColorOff.push_back(outline ? outline->effectColor() : Color::White());
}

void ButtonController::OnDisable() {
  // The flag goes first, because ButtonUpdate clears the highlight only while not hovered. With
  // the object inactive that call returns early, and a later Update does the clearing.
  m_isEnter = false;
  ButtonUpdate();
}

Image* ButtonController::MaskWhite() const {
  if (!m_objButtonMask) return nullptr;
  GameObject* white = m_objButtonMask->FindDescendant(kMaskWhite);
  return white ? white->GetComponent<Image>() : nullptr;
}

void ButtonController::ButtonUpdate() {
  if (!m_isButtonAction || !gameObject().activeInHierarchy()) return;
  // Asking whether the task is done keeps a second load from starting in the frames while one is
  // running.
  if (!m_objButtonMask && !maskMissing_ && maskTask_.done() && CommonWork::InScene(engine())) CreateMask();
  if (m_objButtonMask && !m_isEnter)
    if (Image* white = MaskWhite()) white->SetColor(Color(1, 1, 1, 0));
}

void ButtonController::CreateMask() { maskTask_ = StartTask(LoadMask(), "ButtonController mask"); }

Task<void> ButtonController::LoadMask() {
  CommonWork* loader = CommonWork::InScene(engine());
  // Ending here leaves maskMissing_ false, so a later frame tries again once a loader exists.
  if (!loader) co_return;
  GameObject* mask = co_await loader->LoadTemplateAsync(std::string(kMaskTemplate));
  if (!mask) {
    // A missing template is asked for once, not in every frame.
    maskMissing_ = true;
    co_return;
  }
  mask->SetParent(&gameObject());
  mask->SetAsLastSibling();
  mask->SetName(std::string(kMaskTemplate));
  // Stored before MaskWhite is called, since that searches below m_objButtonMask.
  m_objButtonMask = mask;
  if (Image* white = MaskWhite()) white->SetColor(Color(1, 1, 1, 0));
  mask->transform().localScale = Vec3(m_vec2OverScale.x, m_vec2OverScale.y, 1);
  mask->SetActive(false);
}

void ButtonController::OnPointerEnter(PointerEventData& e) {
  if (Ignored()) return;
  AppTouch::OnPointerEnter(e);
  if (m_isButtonAction && m_objButtonMask) {
    GameObject& mask = *m_objButtonMask;
    mask.SetActive(true);
    Image* own = OwnImage();
    // Copied on each enter, because presses and selection may have changed the button's sprite
    // since the last one.
    if (auto* shape = mask.GetComponent<Image>(); shape && own) shape->SetSprite(own->sprite());
    if (RectTransform* ownRect = RectTransform::Find(gameObject())) {
      const Vec2 size = ownRect->rect().size();
      for (GameObject* o : {&mask, MaskWhite() ? &MaskWhite()->gameObject() : nullptr}) {
        RectTransform* r = o ? RectTransform::Find(*o) : nullptr;
        if (!r) continue;
        // With both anchors on one point, sizeDelta is the size itself: a 200 by 80 button gives
        // 200 by 80 here. The scale is set on the mask alone and the child inherits it, so an over
        // scale of 1.1 shows both at 220 by 88.
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->anchoredPosition = {0, 0};
        r->sizeDelta = size;
      }
    }
    mask.transform().localScale = Vec3(m_vec2OverScale.x, m_vec2OverScale.y, 1);
    if (Image* white = MaskWhite()) white->SetColor(Color(1, 1, 1, kHoverAlpha));
  }
  m_isEnter = true;
}

void ButtonController::OnPointerExit(PointerEventData& e) {
  if (Ignored()) return;
  AppTouch::OnPointerExit(e);
  if (m_isButtonAction && m_objButtonMask) m_objButtonMask->SetActive(false);
  m_isEnter = false;
  // Cancels the click but not the pressed look, which stays until the release restores it.
  m_isTouch = false;
}

void ButtonController::OnPointerDown(PointerEventData& e) {
  if (Ignored()) return;
  AppTouch::OnPointerDown(e);
  if (m_isButtonAction) {
    if (m_sprBtnDown) {
      if (Image* image = OwnImage()) image->SetSprite(m_sprBtnDown);
    } else {
      // Taken from the base scale, not the current one, so repeated presses do not shrink the
      // button further: a base of 1 gives 0.95 each time.
      gameObject().transform().localScale = m_vec3BaseScale * kPressScale;
    }
    if (!m_sprButtonImageOn.empty())
      for (std::size_t i = 0; i < m_imgButtonInSide.size(); ++i)
        ShowSprite(m_imgButtonInSide[i].get(), Entry(m_sprButtonImageOn, i));
    if (!m_colTextButtonColorOff.empty() || !m_colTextButtonColorOn.empty())
      for (std::size_t i = 0; i < m_txtButtonInSide.size(); ++i) {
        const Color* colour = Entry(m_colTextButtonColorOn, i);
        // Falls back to the off colour: with two texts and a single on colour, text 0 takes the on
        // colour and text 1 its off colour.
        if (!colour) colour = Entry(m_colTextButtonColorOff, i);
        if (colour && m_txtButtonInSide[i]) m_txtButtonInSide[i]->SetColor(*colour);
      }
    if (!m_colOutLButtonColorOn.empty())
      for (std::size_t i = 0; i < m_outLButtonInSide.size(); ++i) {
        const Color* colour = Entry(m_colOutLButtonColorOn, i);
        if (!colour) colour = Entry(m_colOutLButtonColorOff, i);
        if (colour && m_outLButtonInSide[i]) m_outLButtonInSide[i]->SetEffectColor(*colour);
      }
  }
  m_isTouch = true;
}

void ButtonController::OnPointerUp(PointerEventData& e) {
  if (Ignored()) return;
  AppTouch::OnPointerUp(e);
  Release();
}

void ButtonController::Release() {
  if (Ignored()) return;
  if (m_isButtonAction) {
    if (m_sprBtnDown) {
      const SpritePtr& chosen = m_isSelect ? m_sprBtnOn : m_sprBtnOff;
      // Without a sprite for the current state, the one seen in Awake returns, so the pressed
      // sprite does not stay.
      if (Image* image = OwnImage()) image->SetSprite(chosen ? chosen : m_sprBtnDefault);
    } else {
      gameObject().transform().localScale = m_vec3BaseScale;
    }
    ApplyInnerLook();
  }
  // OnButton arrives here without a press, so it restores the look but clicks only if a touch is
  // set. During the callback m_isClick and m_isTouch are both still true.
  if (m_isTouch) {
    m_isClick = true;
    if (m_ActBtnCallback) m_ActBtnCallback(m_paramId);
  }
  m_isTouch = false;
}

void ButtonController::ApplyInnerLook() {
  // The off sprites set the range, so an image beyond that array is left alone, selected or not.
  for (std::size_t i = 0; i < m_sprButtonImageOff.size(); ++i) {
    Image* image = i < m_imgButtonInSide.size() ? m_imgButtonInSide[i].get() : nullptr;
    ShowSprite(image, m_isSelect ? Entry(m_sprButtonImageOn, i) : Entry(m_sprButtonImageOff, i));
  }
  if (!m_colTextButtonColorOff.empty() || !m_colTextButtonColorOn.empty())
    for (std::size_t i = 0; i < m_txtButtonInSide.size(); ++i) {
      // No fallback here, unlike in the press: a text without an entry for the current state keeps
      // its colour.
      const Color* colour = m_isSelect ? Entry(m_colTextButtonColorOn, i) : Entry(m_colTextButtonColorOff, i);
      if (colour && m_txtButtonInSide[i]) m_txtButtonInSide[i]->SetColor(*colour);
    }
  if (!m_colOutLButtonColorOff.empty())
    for (std::size_t i = 0; i < m_outLButtonInSide.size(); ++i) {
      const Color* colour = m_isSelect ? Entry(m_colOutLButtonColorOn, i) : Entry(m_colOutLButtonColorOff, i);
      if (colour && m_outLButtonInSide[i]) m_outLButtonInSide[i]->SetEffectColor(*colour);
    }
}

void ButtonController::SetSelect(bool flg) {
  m_isSelect = flg;
  Image* image = OwnImage();
  const SpritePtr& sprite = flg ? m_sprBtnOn : m_sprBtnOff;
  // Unlike a release, this does not fall back to m_sprBtnDefault; a missing sprite leaves the
  // image unchanged.
  if (image && sprite) image->SetSprite(sprite);
  const std::optional<Color>& label = flg ? SprBtnOnTextColor : SprBtnOffTextColor;
  if (buttonText && label) buttonText->SetColor(*label);
  ApplyInnerLook();
}

void ButtonController::SetLock(bool flg, bool color) {
  m_isLock = flg;
  // A locked button ignores the exit event, so the hover flag is cleared here and the next
  // ButtonUpdate can remove the highlight.
  m_isEnter = false;
  Image* image = OwnImage();
  if (!image) return;
  if (!color) {
    image->SetColor(m_colBase);
    return;
  }
  image->SetColor(flg ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1));
}

bool ButtonController::GetClick() {
  const bool clicked = m_isClick && !m_isLock;
  // Cleared even while locked, so a click made before the lock is discarded and does not surface
  // after unlocking.
  m_isClick = false;
  return clicked;
}

}  // namespace nk
