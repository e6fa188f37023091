// The accessories a model wears, one slot a kind (2 head, 3 face 1, 4 face 2, 5 ear, 6
// neck), each shown by one model parameter: the slot's prefix, the accessory's category in
// two digits, and "06" for its colour-6 look or "01" for every other colour (0 shows, 1
// hides). Changes are marked and applied once per frame after the motion (the model's
// override step); character 03's glasses and 05's earrings show while their slot is empty.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class ModelParameter;
class UserStatusManager;

class SetAccessories final : public Cloneable<SetAccessories> {
 public:
  static constexpr int kFirstType = 2;
  static constexpr int kLastType = 6;

  struct Slot {
    ModelParameter* shown = nullptr;
    bool changed = false;
    int id = 0;  // the accessory's category number; 0: none
    int colour = 1;
  };

  SetAccessories() = default;
  SetAccessories(const SetAccessories& other) : Cloneable(other) {}

  // Takes the worn accessories from the user status; marks slot type's colour.
  void AccesaryInit(int type);
  // Wears shop item id in slot type (0 takes it off) and records it in the user status.
  void ChangeAccesary(int type, int id);
  // Takes the slot's accessory off the model only; the user status keeps it.
  void RemoveAccessary(int type);
  void ModelParamUpdate();

  const Slot& slot(int type) const { return slots_[static_cast<std::size_t>(type - kFirstType)]; }
  // The parameter id of a slot's accessory look.
  static std::string ParameterId(int type, int category, int colour);
  // The user-status field of a slot type.
  static int& WornField(UserStatusManager& status, int type);

  std::string Describe() const override;

 protected:
  void Start() override;

 private:
  void SetParam(int type);
  ModelParameter* Find(const std::string& id);
  Slot& At(int type) { return slots_[static_cast<std::size_t>(type - kFirstType)]; }

  std::array<Slot, 5> slots_{};
  std::string modelName_;
  Connection overrides_;
};

}  // namespace nk
