/*
 * Holds the text as UTF-8 and converts it to UTF-16 wherever units are counted, cut or validated.
 * Every change of the text, typed or set, goes through Assign, which applies the limit, refreshes
 * label, placeholder and caret, and then tells the listeners. Selection drives the focus: OnSelect
 * activates, while OnDeselect, OnSubmit and OnDisable deactivate, which fires the end-edit event
 * once for each focus. Update moves and blinks the caret between changes.
 */
#include "platform/canvas/InputField.h"

#include <fmt/format.h>

#include "platform/canvas/Selection.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf16.h"

namespace nk {

// Focus, caret time, remembered alignment and listeners are left out, so a copy starts unfocused
// and unheard. Its references still name the original's objects until RemapReferences runs.
InputField::InputField(const InputField& other)
    : Cloneable<InputField, Selectable>(other),
      characterLimit(other.characterLimit),
      privacy(other.privacy),
      onValidateInput(other.onValidateInput),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      caret(other.caret),
      text_(other.text_) {}

InputField* InputField::Focused(Engine& engine) {
  GameObject* selected = Selection::Of(engine).selected();
  InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  return field && field->isFocused() ? field : nullptr;
}

void InputField::SetText(std::string text) { Assign(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

void InputField::Assign(std::string text, bool notify) {
  if (characterLimit > 0) {
    std::u16string units = Utf8ToUtf16(text);
    if (units.size() > static_cast<std::size_t>(characterLimit)) {
      // With a limit of 3, "ab" plus an emoji is 4 units; the cut leaves the emoji's first half,
      // which is dropped too, giving "ab".
      units.resize(static_cast<std::size_t>(characterLimit));
      // Never end on half of a surrogate pair.
      if (!units.empty() && IsHighSurrogate(units.back())) units.pop_back();
      text = Utf16ToUtf8(units);
    }
  }
  // Unchanged text stops here, so setting the same text again notifies nobody.
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    if (privacy == InputPrivacy::Secret) {
      std::string dots;
      // One dot a character, not a code unit.
      for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) dots += "\u25CF";
      label->SetText(std::move(dots));
    } else {
      label->SetText(text_);
    }
    if (label->horizontalOverflow() == HorizontalWrapMode::Overflow) {
      // Remembered only once, before the first override, so that a text that fits again gets its
      // built alignment back.
      if (!alignment_) alignment_ = label->alignment();
      // The column of the anchor (left, centre, right) goes right when the text is wider.
      const int row = static_cast<int>(*alignment_) / 3;
      const bool wider = label->PreferredSize().x > label->rectTransform().rect().width;
      label->SetAlignment(wider ? static_cast<TextAnchor>(row * 3 + 2) : *alignment_);
    }
  }
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
  // Comes last because the caret is placed from the label's new text and alignment.
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Graphic* bar = caret.get();
  if (!bar) return;
  // Visible in the first half of each 1.06-second cycle: 0.6 seconds after activation it is
  // hidden, at 1.2 (0.14 into the next cycle) it shows.
  const bool blinkOn = std::fmod(engine().time().unscaledTime - caretSince_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  bar->SetEnabled(focused_ && blinkOn);
  Text* label = textComponent.get();
  if (!focused_ || !label) return;
  // At the end of the text: the right edge of its last character, else where an empty
  // line would start.
  const Rect area = label->rectTransform().rect();
  const TextLayout layout = label->PreferredLayout();
  float x = area.x;
  const int column = static_cast<int>(label->alignment()) % 3;
  if (column == 1) x = area.x + area.width / 2;
  if (column == 2) x = area.x + area.width;
  for (auto c = layout.cells.rbegin(); c != layout.cells.rend(); ++c) {
    if (c->height <= 0) continue;
    x = c->x + c->width;
    break;
  }
  // The label and the caret hang under the same parent: move by the label's own offset.
  RectTransform& at = bar->rectTransform();
  at.anchoredPosition.x = label->rectTransform().anchoredPosition.x + x + at.sizeDelta.x / 2;
}

// Assign skips unchanged text, so a field whose text was never set has its label and placeholder
// brought in line here.
void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
  if (caret) PlaceCaret();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  caretSince_ = engine().time().unscaledTime;
  PlaceCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again does not fire the
  // event twice.
  focused_ = false;
  PlaceCaret();
  onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  const std::u16string typed = Utf8ToUtf16(utf8);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // A surrogate pair is validated unit by unit but added whole, or not at all: half a
    // character has no UTF-8 form.
    const bool pair = IsHighSurrogate(typed[i]) && i + 1 < typed.size();
    std::u16string added;
    for (std::size_t k = i; k <= (pair ? i + 1 : i); ++k) {
      // Read anew for each unit, since the validator may have changed the text. After "ab", the
      // halves of a pair are offered at positions 2 and 3.
      const int position = static_cast<int>(Utf8ToUtf16(text_).size() + added.size());
      const char16_t unit = onValidateInput ? onValidateInput(text_, position, typed[k]) : typed[k];
      if (unit == 0) {
        added.clear();
        break;
      }
      added.push_back(unit);
    }
    if (pair) ++i;
    if (added.empty()) continue;
    // The validator may have changed the text: add to what it left.
    std::u16string units = Utf8ToUtf16(text_);
    // Goes on instead of stopping, as something shorter may still fit: with limit 3 and "ab", an
    // emoji is dropped but a following "c" is added. Checking here also keeps Assign from cutting
    // a pair.
    if (characterLimit > 0 && units.size() + added.size() > static_cast<std::size_t>(characterLimit)) continue;
    Assign(Utf16ToUtf8(units + added), true);
  }
}

void InputField::Backspace() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  std::u16string units = Utf8ToUtf16(text_);
  if (units.empty()) return;
  // Both halves of a surrogate pair go together, since one left alone has no UTF-8 form.
  const bool pair = units.size() >= 2 && IsLowSurrogate(units.back()) && IsHighSurrogate(units[units.size() - 2]);
  units.resize(units.size() - (pair ? 2 : 1));
  Assign(Utf16ToUtf8(units), true);
}

HandlerRoles InputField::handledRoles() const { return Selectable::handledRoles() | HandlerRoles{HandlerRole::Submit}; }

void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) return;
  // End-edit listeners run first, so submit listeners get the text as those left it.
  DeactivateInputField();
  onSubmit.Invoke(text_);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(textComponent);
  map.Remap(placeholder);
  map.Remap(caret);
}

std::string InputField::Describe() const {
  std::string out = DescribeText();
  if (focused_) out += " focused";
  if (!IsInteractable()) out += " not interactable";
  return out;
}

std::string InputField::DescribeText() const {
  // Only Shown reveals the text, and other modes fall through to the length. That counts UTF-16
  // units, so an emoji counts as 2.
  if (privacy == InputPrivacy::Shown) return fmt::format("\"{}\"", text_);
  return fmt::format("({} characters, private)", Utf8ToUtf16(text_).size());
}

}  // namespace nk
