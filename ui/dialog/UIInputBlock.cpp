#include "ui/dialog/UIInputBlock.h"

#include "platform/core/GameObject.h"

namespace nk {

bool UIInputBlock::IsActive() {
  UIInputBlock* block = Instance();
  return block && block->blockImage && block->blockImage->gameObject().activeSelf();
}

void UIInputBlock::SetActive(bool active) {
  UIInputBlock* block = Instance();
  if (block && block->blockImage) block->blockImage->gameObject().SetActive(active);
}

}  // namespace nk
