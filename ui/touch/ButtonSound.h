// On a button: each click plays soundName through the sound manager, as an effect or as a
// voice by soundType (music plays nothing).
#pragma once

#include <string>

#include "foundation/sound/SoundType.h"
#include "platform/core/Component.h"

namespace nk {

class ButtonSound final : public Cloneable<ButtonSound> {
 public:
  SoundType soundType = SoundType::SE;
  std::string soundName = "SE_007";

  SoundType GetSoundType() const { return soundType; }
  void SetSoundType(SoundType type) { soundType = type; }
  const std::string& SoundName() const { return soundName; }
  void SetSoundName(std::string name) { soundName = std::move(name); }

  void Play();

 protected:
  void Awake() override;
};

}  // namespace nk
