// The character selector as the memory menu sees it: the shop's CharaChange behind the
// scenario engine's port.
#pragma once

#include "platform/core/Ref.h"
#include "scenario/lists/StorySelectorPort.h"
#include "shop/CharaChange.h"

namespace nk {

class MemoryCharaSelector final : public StorySelectorPort {
 public:
  Ref<CharaChange> charaChange;

  int SelectCharaID() const override { return charaChange ? charaChange->selectCharaID : 1; }
  void EnterMemory() override;
  void GetCharaIntimacyLevel() override;
  int GetSelectCharacterIntimacyLevel(int index) const override;
  void OpenSelectDialog(const std::string& header) override;
  bool OnClickHomeBack() const override { return charaChange && charaChange->OnClickHomeBack(); }
  Task<void> MakeChosenTheCompanion() override;
  void ShowScenarioBadge(int characterId, bool shown) override;
};

}  // namespace nk
