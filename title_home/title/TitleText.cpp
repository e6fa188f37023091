#include "title_home/title/TitleText.h"

namespace nk {

void TitleText::OnEnable() { StartTask(ShowNextFrame(), "TitleText"); }

Task<void> TitleText::ShowNextFrame() {
  co_await NextFrame();
  for (const Ref<GameObject>& object : UIList)
    if (object) object->SetActive(true);
}

}  // namespace nk
