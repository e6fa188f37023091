/*
 * Keeps one slot of wanted state per accessory kind and carries it to the model's parameters in a
 * later step. AccesaryInit, ChangeAccesary and RemoveAccessary only edit slots and mark them
 * changed; Start connects ModelParamUpdate to the model's override event, and there SetParam hides
 * the old part, shows the new one and clears the mark. Item ids become category and colour through
 * ShopItemNumbers, while the worn ids themselves live in UserStatusManager.
 */
#include "characters/model/SetAccessories.h"

#include <fmt/format.h>

#include "characters/model/ShopItemNumbers.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/LayeredModel.h"

namespace nk {
namespace {

constexpr int kFace1 = 3;
constexpr int kEar = 5;

bool IsSlot(int type) { return type >= SetAccessories::kFirstType && type <= SetAccessories::kLastType; }

}  // namespace

// Returns a reference so that ChangeAccesary can write through it. Any type outside 2 to 5 lands
// on the neck field, so callers check the type with IsSlot first.
int& SetAccessories::WornField(UserStatusManager& status, int type) {
  switch (type) {
    case 2: return status.character_accessary_head;
    case 3: return status.character_accessary_face_1;
    case 4: return status.character_accessary_face_2;
    case 5: return status.character_accessary_ear;
    default: return status.character_accessary_neck;
  }
}

// Slot 2 with category 7 and colour 6 gives "Param00020706"; with colour 3 it gives
// "Param00020701".
std::string SetAccessories::ParameterId(int type, int category, int colour) {
  return fmt::format("Param000{}{:02}{}", type, category, colour == 6 ? "06" : "01");
}

void SetAccessories::Start() {
  if (LayeredModel* model = GetComponent<LayeredModel>())
    overrides_ = model->overrides.Connect([this] { ModelParamUpdate(); });
}

// Refreshes the id of every slot but the colour of slot type alone; another slot holding a known
// accessory is not marked here, so its look waits for a call with its own type.
void SetAccessories::AccesaryInit(int type) {
  UserStatusManager& status = UserStatusManager::Of(engine());
  const ShopItemNumbers shop(engine());
  for (int t = kFirstType; t <= kLastType; ++t) {
    Slot& slot = At(t);
    const int worn = WornField(status, t);
    if (worn < 2) {
      slot.id = 0;
      slot.changed = true;
      continue;
    }
    const std::optional<int> category = shop.Category(worn);
    slot.id = category.value_or(0);
    if (!category) slot.changed = true;
  }
  if (!IsSlot(type)) return;
  const int worn = WornField(status, type);
  // The loop above has already emptied and marked a slot whose field is 0.
  if (worn <= 0) return;
  At(type).changed = true;
  At(type).colour = worn < 2 ? 1 : shop.Colour(worn).value_or(1);
}

void SetAccessories::ChangeAccesary(int type, int id) {
  if (!IsSlot(type)) return;
  Slot& slot = At(type);
  slot.changed = true;
  WornField(UserStatusManager::Of(engine()), type) = id;
  if (id < 2) {  // 0 and 1 are none
    slot.id = 0;
    return;
  }
  const ShopItemNumbers shop(engine());
  slot.id = shop.Category(id).value_or(0);
  slot.colour = shop.Colour(id).value_or(1);
}

// The status field still holds the item, so the next AccesaryInit reads it back into the slot.
void SetAccessories::RemoveAccessary(int type) {
  if (!IsSlot(type)) return;
  At(type).changed = true;
  At(type).id = 0;
}

void SetAccessories::ModelParamUpdate() {
  for (int type = kFirstType; type <= kLastType; ++type) SetParam(type);
}

ModelParameter* SetAccessories::Find(const std::string& id) {
  LayeredModel* model = GetComponent<LayeredModel>();
  return model ? model->FindParameter(id) : nullptr;
}

void SetAccessories::SetParam(int type) {
  Slot& slot = At(type);
  if (!slot.changed) return;
  modelName_ = gameObject().name();
  // The first two characters of the object's name are the character number: "03010201" gives "03".
  const std::string character = modelName_.substr(0, 2);
  const char* defaultPart = character == "03" && type == kFace1 ? "ParamMegane1"
                            : character == "05" && type == kEar ? "ParamEarring"
                                                                : nullptr;
  // Hiding comes before showing: when old and new look share one parameter, it goes to 1 and then
  // 0 and ends visible.
  if (slot.shown) slot.shown->SetValue(1);
  slot.shown = nullptr;
  // Category numbers start at 1: only 0 is no accessory.
  if (slot.id <= 0) {
    if (defaultPart)
      if (ModelParameter* p = Find(defaultPart)) p->SetValue(0);
  } else {
    if (defaultPart)
      if (ModelParameter* p = Find(defaultPart)) p->SetValue(1);
    const std::string id = ParameterId(type, slot.id, slot.colour);
    slot.shown = Find(id);
    if (slot.shown) {
      slot.shown->SetValue(0);
    } else {
      Log::Warning("Model '{}' has no accessory parameter '{}'", modelName_, id);
    }
  }
  // Cleared even when the parameter was not found, so the warning comes once per change and not on
  // every update.
  slot.changed = false;
}

std::string SetAccessories::Describe() const {
  std::string text;
  for (int type = kFirstType; type <= kLastType; ++type) {
    const Slot& s = slot(type);
    if (s.id > 0) text += fmt::format("{}{}", text.empty() ? "" : " ", ParameterId(type, s.id, s.colour));
  }
  return text.empty() ? "no accessory" : text;
}

}  // namespace nk
