/*
 * Recolours one drawable to match the worn costume. Start does nothing without a costume;
 * otherwise it hands Apply to a component that stays active while this object is hidden, where the
 * model has one above it. Apply hides, loads, and shows again.
 */
#include "characters/model/ModelTextureChange.h"

#include "characters/model/ModelColourTexture.h"
#include "characters/model/ShopItemNumbers.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk {

void ModelTextureChange::Start() {
  if (UserStatusManager::Of(engine()).character_clothes <= 0) return;
  // Owned by the model: this object's own tasks end while it is hidden.
  Component* owner = gameObject().parent() ? gameObject().parent()->GetComponentInParent<LayeredModel>() : nullptr;
  if (!owner) owner = this;
  owner->StartTask(Apply(), "ModelTextureChange");
}

Task<void> ModelTextureChange::Apply() {
  Engine& engine = this->engine();
  gameObject().SetActive(false);
  if (co_await modelcolour::WaitForShopTable(engine)) {
    // Colour 1 stands in when the shop table gives none for the costume; with 3, "03" is appended
    // to textureID.
    colorID = ShopItemNumbers(engine).Colour(UserStatusManager::Of(engine).character_clothes).value_or(1);
    if (ModelDrawable* drawable = GetComponent<ModelDrawable>())
      co_await modelcolour::Swap(engine, *drawable, textureID + modelcolour::TwoDigits(colorID));
  }
  // Outside the condition, so a missing table or a failed swap also brings the drawable back.
  gameObject().SetActive(true);
}

}  // namespace nk
