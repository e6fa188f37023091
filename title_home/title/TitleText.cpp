/*
 * Shows or hides the listed objects by the load indicator's count, checked each frame.
 */
#include "title_home/title/TitleText.h"

#include "foundation/common/LoadIndicator.h"

namespace nk {

void TitleText::OnEnable() { StartTask(ShowNextFrame(), "TitleText"); }

// Keeps Update idle after the next enable until ShowNextFrame has waited its frame again.
void TitleText::OnDisable() { standing_ = false; }

Task<void> TitleText::ShowNextFrame() {
  co_await NextFrame();
  standing_ = true;
  ShowAll(true);
}

void TitleText::Update() {
  if (!standing_) return;
  const LoadIndicator* busy = LoadIndicator::InScene(engine());
  ShowAll(!busy || busy->showCount() == 0);
}

void TitleText::ShowAll(bool shown) {
  // Expired references are skipped, and SetActive is called only on a change.
  for (const Ref<GameObject>& object : UIList)
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace nk
