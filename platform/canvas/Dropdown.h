// A drop-down choice among text options: the value is the index of the chosen option,
// shown in the caption; the value-changed listeners hear each new choice. A click opens or
// closes the list; the headless layer keeps only whether it is open, and a choice is made
// by setting the value.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"

namespace nk {

struct DropdownOption {
  std::string text;
  SpritePtr image;
};

class Dropdown : public Cloneable<Dropdown, Selectable> {
 public:
  Dropdown() = default;
  Dropdown(const Dropdown& other);

  const std::vector<DropdownOption>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<DropdownOption>& options);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; -1 only while there are none.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  ListenerList<int> onValueChanged;
  Ref<Text> captionText;
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  bool expanded() const { return expanded_; }
  void Show();
  void Hide();

  HandlerRoles handledRoles() const override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;

 protected:
  void Start() override { RefreshShownValue(); }

 private:
  void Set(int value, bool notify);
  std::vector<DropdownOption> options_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace nk
