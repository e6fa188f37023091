/*
 * Feeds the mix to the speakers through SDL's audio queue. Open starts the audio subsystem, opens
 * a device and sets it running; the object then owns both and its destructor releases them, device
 * first. Write steers by the length of the queue, which drains at the hardware's pace while the
 * loop fills it.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <vector>

#include "platform/core/Log.h"

namespace nk {
namespace {

constexpr int kWantedRate = 48000;
constexpr int kBufferFrames = 1024;
constexpr double kBytesPerFrame = sizeof(float) * AudioDevice::kChannels;

std::unique_ptr<SdlAudioDevice> Fail(std::string* error, std::string reason) {
  Log::Warning("Audio: no output device, playing silently ({})", reason);
  if (error) *error = std::move(reason);
  return nullptr;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(error, std::string("SDL audio: ") + SDL_GetError());
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioDevice::kChannels;
  want.samples = kBufferFrames;
  SDL_AudioSpec have{};
  // SDL converts our float stereo to whatever the hardware takes, except the rate, which
  // the mix follows.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    std::string reason = std::string("SDL audio device: ") + SDL_GetError();
    // No object exists yet whose destructor would do this. The reason is read beforehand, as
    // shutting down may change SDL's error text.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Fail(error, std::move(reason));
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, have.freq, driver ? driver : "?"));
  // SDL opens a device paused; without this the queue would never drain.
  SDL_PauseAudioDevice(id, 0);
  Log::Info("Audio: {} at {} Hz", device->driverName(), have.freq);
  return device;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, int sampleRate, std::string driver)
    : id_(id), sampleRate_(sampleRate), driver_(std::move(driver)) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// At 48000 Hz and 8 bytes a frame, 38400 queued bytes are 0.1 seconds.
double SdlAudioDevice::queuedSeconds() const {
  return static_cast<double>(SDL_GetQueuedAudioSize(id_)) / kBytesPerFrame / sampleRate_;
}

void SdlAudioDevice::Write(std::span<const float> samples) {
  const double queued = queuedSeconds();
  // Dropping the block keeps the delay bounded when the loop runs ahead of the hardware;
  // framesQueued_ leaves it out.
  if (queued > kMaxQueuedSeconds) return;
  // At the start or after running dry, silence goes in first, so that a late next block does not
  // at once leave a gap. It is not counted in framesQueued_.
  if (queued == 0) {
    std::vector<float> lead(static_cast<std::size_t>(kLeadSeconds * sampleRate_) * kChannels, 0.0f);
    SDL_QueueAudio(id_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
  }
  if (SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes())) != 0) {
    if (!queueErrorLogged_) Log::Warning("Audio: queueing failed ({})", SDL_GetError());
    queueErrorLogged_ = true;
    return;
  }
  framesQueued_ += static_cast<std::int64_t>(samples.size() / kChannels);
}

}  // namespace nk
