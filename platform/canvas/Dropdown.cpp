/*
 * Holds the options, the chosen index and the open flag, and keeps the caption in step with them.
 * Both public setters go through Set, which clamps, stores, refreshes the caption and then
 * notifies if asked. Changing the options refreshes the caption but never notifies.
 */
#include "platform/canvas/Dropdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace nk {

// Written out so that a copy starts closed and without the value-changed listeners of the
// original.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable<Dropdown, Selectable>(other), captionText(other.captionText), options_(other.options_), value_(other.value_) {}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  // With three options, 7 becomes 2 and -4 becomes 0.
  value = options_.empty() ? -1 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  // Compared after clamping, so an out of range request that lands on the current choice notifies
  // nobody.
  if (value == value_) return;
  value_ = value;
  RefreshShownValue();
  // Comes last, so listeners already see the new value and caption.
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  // The index can be 0 with no options left, as after ClearOptions; the caption is then emptied.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  caption->SetText(valid ? options_[static_cast<std::size_t>(value_)].text : std::string());
}

void Dropdown::Show() {
  if (isActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

HandlerRoles Dropdown::handledRoles() const {
  return Selectable::handledRoles() | HandlerRoles{HandlerRole::PointerClick, HandlerRole::Submit};
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // Closing always works, while Show refuses when the control isn't live and interactable.
  expanded_ ? Hide() : Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(captionText);
}

std::string Dropdown::Describe() const {
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  return fmt::format("{} \"{}\" of {}{}", value_, valid ? options_[static_cast<std::size_t>(value_)].text : "",
                     options_.size(), expanded_ ? " open" : "");
}

}  // namespace nk
