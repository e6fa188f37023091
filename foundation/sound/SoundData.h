// One clip of the sound manager's cache: the name it was asked for, the channel it was
// first loaded for, and the clip. Dropping an entry only drops the cache's share of the
// clip: a source that still plays it keeps it alive.
#pragma once

#include <memory>
#include <string>

#include "foundation/sound/SoundType.h"
#include "platform/audio/AudioClip.h"

namespace nk {

struct SoundData {
  // The channel as the callers number it; always the same value as SoundType.
  int Type = 0;
  nk::SoundType SoundType = nk::SoundType::BGM;
  std::string Name;
  std::shared_ptr<const AudioClip> Clip;
  // 1 when made, plus 1 for each later load of the same name; release sets it to 0.
  int refcount = 0;
  bool isCatalogAsset = false;
};

}  // namespace nk
