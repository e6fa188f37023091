/*
 * Keeps one drawable's texture in the colour of the accessory worn in its slot. Start reads slot
 * and category from the texture name, applies the worn item once, then compares it with oldID at
 * each override step; SetTexture starts LoadColour only when the categories match.
 */
#include "characters/model/AccessoryTextureChange.h"

#include "characters/model/ModelColourTexture.h"
#include "characters/model/SetAccessories.h"
#include "characters/model/ShopItemNumbers.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk {

void AccessoryTextureChange::Start() {
  const ModelDrawable* drawable = GetComponent<ModelDrawable>();
  const std::string name = drawable ? drawable->mainTextureName() : std::string();
  // A name such as eleven characters, then "307", gives slot 3 and category "07"; a shorter name
  // or another slot leaves the drawable unwatched.
  if (name.size() < 14) return;
  itemType = name[11];
  categoryID = name.substr(12, 2);
  if (itemType < '2' || itemType > '6') return;
  SetTexture(WornId());
  if (LayeredModel* model = gameObject().GetComponentInParent<LayeredModel>())
    overrides_ = model->overrides.Connect([this] {
      if (isActiveAndEnabled() && WornId() != oldID) SetTexture(WornId());
    });
}

int AccessoryTextureChange::WornId() const {
  return SetAccessories::WornField(UserStatusManager::Of(engine()), itemType - '0');
}

void AccessoryTextureChange::SetTexture(int id) {
  // Leaves oldID alone, so putting the same item back on after 0 loads nothing.
  if (id == 0) return;
  if (id < 2) {  // 1 is none too
    oldID = id;
    return;
  }
  const std::optional<int> category = ShopItemNumbers(engine()).Category(id);
  if (category && modelcolour::TwoDigits(*category) == categoryID) StartTask(LoadColour(id), "AccessoryTextureChange");
  oldID = id;
}

Task<void> AccessoryTextureChange::LoadColour(int id) {
  Engine& engine = this->engine();
  if (UserStatusManager::Of(engine).character_clothes <= 0) co_return;
  if (!co_await modelcolour::WaitForShopTable(engine)) co_return;
  colorID = ShopItemNumbers(engine).Colour(id).value_or(1);
  ModelDrawable* drawable = GetComponent<ModelDrawable>();
  if (!drawable) co_return;
  // The first fourteen characters stay the same through every swap, so the name can be rebuilt
  // from the current one.
  co_await modelcolour::Swap(engine, *drawable, drawable->mainTextureName().substr(0, 14) + modelcolour::TwoDigits(colorID));
}

}  // namespace nk
