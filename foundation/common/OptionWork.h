// The earlier template's sound-option record: a flag and a volume (0 to 100) for the music,
// the effects and the voices, a master-volume flag and a free-voice flag; every flag starts
// at 1 and every volume at 100. Only the legacy option popup edits it; the app's own volumes
// are the sound settings.
#pragma once

#include <cstdint>

namespace nk {

struct OptionWork {
  std::uint16_t bgmFlag = 1;
  std::uint16_t bgmVolume = 100;
  std::uint16_t seFlag = 1;
  std::uint16_t seVolume = 100;
  std::uint16_t voiceFlag = 1;
  std::uint16_t voiceVolume = 100;
  std::uint16_t masterVolumeFlag = 1;
  std::uint16_t freeVoiceFlag = 1;

  bool isBgmFlag() const { return bgmFlag == 1; }
  bool isSeFlag() const { return seFlag == 1; }
  bool isVoiceFlag() const { return voiceFlag == 1; }
  bool isMasterVolumeFlag() const { return masterVolumeFlag == 1; }
  bool isFreeVoiceFlag() const { return freeVoiceFlag == 1; }
  OptionWork Clone() const { return *this; }
};

}  // namespace nk
