/*
 * Records the mix in place of playing it: each Write replaces the last block and updates the frame
 * count and the peak, while the full record grows only under Keep::Everything.
 */
#include "platform/audio/NullAudioDevice.h"

#include <cmath>

#include "platform/core/Assert.h"

namespace nk {

NullAudioDevice::NullAudioDevice(int sampleRate, Keep keep) : sampleRate_(sampleRate), keep_(keep) {
  NK_ASSERT(sampleRate > 0, "an audio device needs a positive sample rate");
}

void NullAudioDevice::Write(std::span<const float> samples) {
  framesWritten_ += static_cast<std::int64_t>(samples.size() / kChannels);
  lastBlock_.assign(samples.begin(), samples.end());
  if (keep_ == Keep::Everything) all_.insert(all_.end(), samples.begin(), samples.end());
  for (float s : samples) peak_ = std::max(peak_, std::fabs(s));
}

}  // namespace nk
