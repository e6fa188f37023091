/*
 * Switches background objects by name; Start hides the whole list before it shows the default,
 * which may be in that list.
 */
#include "ui/menu/MenuSystemBackground.h"

namespace nk {

void MenuSystemBackground::SetBackground(std::string_view target) {
  if (target.empty()) target = defaultBackground ? std::string_view(defaultBackground->name()) : std::string_view();
  for (auto& ref : backgroundList)
    if (ref) ref->SetActive(!target.empty() && ref->name() == target);
}

void MenuSystemBackground::Start() {
  for (auto& ref : backgroundList)
    if (ref) ref->SetActive(false);
  if (defaultBackground) defaultBackground->SetActive(true);
}

}  // namespace nk
