// Alpha, interaction and pointer blocking for a whole subtree. Groups multiply down the
// tree: an object's alpha is the product of the alphas of the groups on it and above it,
// and it is interactable (or takes pointer hits) only when every such group allows it. A
// group that ignores parent groups stops the walk above itself. Disabled groups count for
// nothing.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace nk {

class GameObject;

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);

  std::string Describe() const override;

 private:
  float alpha_ = 1;
};

}  // namespace nk
