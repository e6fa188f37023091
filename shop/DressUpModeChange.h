// Which of a character's two costume sets the shop edits: the main set, which the home shows,
// or the status set, kept beside it. The button of the set being edited cannot be pressed.
// Switching puts the set on the model (rebuilding it only when the outfit differs) and shows
// that set's total.
#pragma once

#include "platform/canvas/Button.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class CharaChange;
class GetCharacterData;
class MenuModelController;
class SelectShopItem;
class SetShopItem;

class DressUpModeChange final : public Component {
 public:
  enum class DressUpMode { main = 0, status = 1 };

  DressUpMode dressUpState = DressUpMode::main;
  Ref<Button> mainDressUpButton;
  Ref<Button> statusDressUpButton;
  Ref<SetShopItem> setShopItem;
  Ref<GetCharacterData> characterData;
  Ref<MenuModelController> modelController;
  Ref<CharaChange> charaChange;
  Ref<SelectShopItem> selectShopItem;

  DressUpMode DressUpState() const { return dressUpState; }

  // The main set, without touching the model.
  void Init();
  void OnClickMain();
  void OnClickStatus();

 private:
  void Change(DressUpMode mode);
};

}  // namespace nk
