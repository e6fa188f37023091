/*
 * Recolours a drawable in a task begun by Start: it waits for the shop table, looks up the worn
 * costume's colour, builds the texture address and swaps the texture in.
 */
#include "characters/model/TextureSetting.h"

#include "characters/model/ModelColourTexture.h"
#include "characters/model/ShopItemNumbers.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk {

void TextureSetting::Start() {
  if (UserStatusManager::Of(engine()).character_clothes <= 0) return;
  StartTask(Apply(), "TextureSetting");
}

Task<void> TextureSetting::Apply() {
  Engine& engine = this->engine();
  if (loadEndCheck) modelcolour::SetHomeImageOpacity(engine, 0);
  if (co_await modelcolour::WaitForShopTable(engine)) {
    ModelDrawable* drawable = GetComponent<ModelDrawable>();
    colorID = ShopItemNumbers(engine).Colour(UserStatusManager::Of(engine).character_clothes).value_or(1);
    if (drawable) {
      const std::string name = drawable->mainTextureName();
      // With checkID, "abcdefghi01" and colour 6 give "abcdefghi06".
      const std::string address = checkID ? name.substr(0, 9) + modelcolour::TwoDigits(colorID) : name;
      co_await modelcolour::Swap(engine, *drawable, address);
    }
  }
  // Outside the branch, so the home image reappears even when the wait fails or there is no
  // drawable.
  if (loadEndCheck) modelcolour::SetHomeImageOpacity(engine, 1);
}

}  // namespace nk
