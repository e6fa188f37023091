/*
 * Answers what alpha, interaction and raycast blocking apply to an object by walking from it up to
 * the root on every query, with nothing cached. The three queries share one walk and differ in
 * their visitor, which can end it early.
 */
#include "platform/canvas/CanvasGroup.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/GameObject.h"

namespace nk {

namespace {

// Visits the enabled groups that rule over the object, nearest first, until the visitor
// returns false or a group ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (const auto& c : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->enabled() || group->destroyed()) continue;
      if (!visit(*group)) return;
      // Takes effect only after the whole object is visited, so other groups on the same object
      // still count.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  // Two nested groups at 0.5 give 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  bool allowed = true;
  // The assignment is also the visitor's result, so the first group that forbids interaction ends
  // the walk with false.
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

std::string CanvasGroup::Describe() const {
  std::string out = fmt::format("alpha {:.2f}", alpha_);
  if (!interactable) out += " not interactable";
  if (!blocksRaycasts) out += " not blocking";
  return out;
}

}  // namespace nk
