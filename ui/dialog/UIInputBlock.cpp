/*
 * Reads and switches the active flag of the scene's block image; without a block or an image,
 * SetActive does nothing.
 */
#include "ui/dialog/UIInputBlock.h"

#include "platform/core/GameObject.h"

namespace nk {

bool UIInputBlock::IsActive(Engine& engine) {
  UIInputBlock* block = InScene(engine);
  return block && block->blockImage && block->blockImage->gameObject().activeSelf();
}

void UIInputBlock::SetActive(Engine& engine, bool active) {
  UIInputBlock* block = InScene(engine);
  if (block && block->blockImage) block->blockImage->gameObject().SetActive(active);
}

}  // namespace nk
