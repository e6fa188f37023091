// The three channels of the app's sound and the small choices of its play and stop calls.
#pragma once

namespace nk {

// The values are those the callers and the cache store.
enum class SoundType { BGM = 0, SE = 1, Voice = 2 };

// What a new music track does to the music already playing.
enum class BgmOption {
  StopOthers = 0,  // every other track stops at once
  CrossFade = 1,   // the playing track fades out while the new one fades in
  KeepOthers = 2,  // the other track plays on
};

// How music stops.
enum class BgmStop { Now, FadeOut };

enum class Mute { Off, On };

}  // namespace nk
