// The colour of an accessory drawable: its texture's name carries the slot (its twelfth
// character, 2 to 6) and the accessory's category (the thirteenth and fourteenth); whenever
// the accessory worn in that slot is of this category, the texture becomes its colour (the
// first fourteen characters and the colour in two digits). Checked when the object starts
// and once a frame after the updates (the model's override step).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace nk {

class AccessoryTextureChange final : public Cloneable<AccessoryTextureChange> {
 public:
  AccessoryTextureChange() = default;
  AccessoryTextureChange(const AccessoryTextureChange& other) : Cloneable(other) {}

  char itemType = 0;
  std::string categoryID;
  int colorID = 1;
  int oldID = 0;

 protected:
  void Start() override;

 private:
  int WornId() const;
  void SetTexture(int id);
  Task<void> LoadColour(int id);
  Connection overrides_;
};

}  // namespace nk
