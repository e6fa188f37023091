// A text field the user types into. Typed text arrives one UTF-16 code unit at a time and
// is always appended at the end of the text (as the phone keyboard delivers it). Before a
// unit is added, the validator (when set) sees the current text, the position the unit
// would take (the text's length in UTF-16 code units) and the unit, and answers the unit
// to add, another one, or 0 to reject it; it may also set this field's text (or another's),
// and the unit it answers is then added to the text as the validator left it. Value-changed
// listeners hear every change of the text; end-edit listeners hear the text when the field
// loses focus; submit listeners hear it after that when Return confirmed it. While focused,
// the caret blinks at the end of the text. A one-line field (its label set to overflow)
// never wraps: a text wider than the label shows its end, where the caret is. The two halves of a surrogate pair are validated one after the other and
// added together, or not at all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/Text.h"

namespace nk {

class Engine;

// What a field shows of its text, and what its description (tree dumps, the driver) tells:
// Shown, both; Private, the label shows the text but a description only its length (an
// e-mail address); Secret, the label shows one dot a character and a description only the
// length (a password).
enum class InputPrivacy { Shown, Private, Secret };

class InputField : public Cloneable<InputField, Selectable> {
 public:
  using Validator = std::function<char16_t(const std::string& text, int position, char16_t added)>;

  InputField() = default;
  InputField(const InputField& other);

  const std::string& text() const { return text_; }
  // Sets the text (cut to the character limit) and tells the value-changed listeners.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // In UTF-16 code units; 0 means no limit.
  int characterLimit = 0;
  InputPrivacy privacy = InputPrivacy::Shown;
  Validator onValidateInput;
  ListenerList<const std::string&> onValueChanged;
  ListenerList<const std::string&> onEndEdit;
  ListenerList<const std::string&> onSubmit;

  // The label that shows the text, and the graphic shown while the text is empty.
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  // A thin bar beside textComponent (a sibling under the same parent), shown while focused.
  Ref<Graphic> caret;
  // Half the caret's blink, in real seconds.
  static constexpr double kCaretBlinkSeconds = 0.53;

  bool isFocused() const { return focused_; }
  // The field of the engine's selected object while it has the focus (what the keyboard
  // types into), else null.
  static InputField* Focused(Engine& engine);
  void ActivateInputField();
  void DeactivateInputField();

  // Keystrokes, as the keyboard sends them; ignored while the field cannot be operated.
  void Type(std::string_view utf8);
  void Backspace();

  HandlerRoles handledRoles() const override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;
  // The text as a description may tell it: itself, or its length for a private field.
  std::string DescribeText() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Assign(std::string text, bool notify);
  void UpdateLabel();
  void PlaceCaret();

  std::string text_;
  bool focused_ = false;
  // When the caret last started its visible half.
  double caretSince_ = 0;
  // The label's alignment as built, which a too-wide one-line text trades for the right.
  std::optional<TextAnchor> alignment_;
};

}  // namespace nk
