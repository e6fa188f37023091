// What a device is told when a clip starts to sound: which clip, on which source, when and
// how loud. The null device keeps these as the record of what played.
#pragma once

#include <string>

namespace nk {

// How the clip was started: as the source's own clip (Play) or as a one-shot.
enum class PlayKind { Clip, OneShot };

struct AudioStart {
  std::string clip;    // the clip's name
  std::string source;  // the path of the source's object
  PlayKind kind = PlayKind::Clip;
  double time = 0;     // the engine's unscaled time of the call
  double offset = 0;   // seconds into the clip where it starts
  float volume = 1;    // the source's volume times the one-shot's scale
  bool muted = false;
  bool loop = false;
};

}  // namespace nk
