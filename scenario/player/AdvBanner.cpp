/*
 * Each frame moves the CanvasGroup's alpha towards 1 or 0 by dt / kFadeSeconds, so a 0.1 s frame
 * covers a quarter of the way.
 */
#include "scenario/player/AdvBanner.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace nk {

void AdvBanner::Update() {
  CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  if (!group) return;
  const float dt = engine().time().deltaTime;
  if (shown_) shownFor_ += dt;
  const float step = dt / kFadeSeconds;
  const float alpha = std::clamp(group->alpha() + (shown() ? step : -step), 0.0f, 1.0f);
  group->SetAlpha(alpha);
}

}  // namespace nk
