/*
 * Passes the memory menu's requests on to charaChange. With no charaChange set, the calls do
 * nothing and the level reads 0.
 */
#include "shop/MemoryCharaSelector.h"

namespace nk {

void MemoryCharaSelector::EnterMemory() {
  if (!charaChange) return;
  // Set first, so that CharaChangeInitialize already runs in the memory state.
  charaChange->SetDisplayState(CharaDisplayState::memory);
  charaChange->CharaChangeInitialize();
}

void MemoryCharaSelector::GetCharaIntimacyLevel() {
  if (charaChange) charaChange->GetCharaIntimacyLevel();
}

int MemoryCharaSelector::GetSelectCharacterIntimacyLevel(int index) const {
  return charaChange ? charaChange->GetSelectCharacterIntimacyLevel(index) : 0;
}

void MemoryCharaSelector::OpenSelectDialog(const std::string& header) {
  if (charaChange) charaChange->OpenSelectDialog(header);
}

Task<void> MemoryCharaSelector::MakeChosenTheCompanion() {
  if (!charaChange) co_return;
  // The user status is requested only if setting the home character succeeded.
  if (!co_await charaChange->SetHomeCharacter()) co_return;
  co_await charaChange->SetUserStatus();
}

void MemoryCharaSelector::ShowScenarioBadge(int characterId, bool shown) {
  // Ids count from 1 and badges from 0, so character 1 uses scenarioBadge[0]; an id outside the
  // range is ignored.
  if (!charaChange || characterId < 1 || characterId > CharaChange::SELECT_CHARA_MAX) return;
  if (const Ref<GameObject>& badge = charaChange->scenarioBadge[static_cast<std::size_t>(characterId - 1)])
    badge->SetActive(shown);
}

}  // namespace nk
