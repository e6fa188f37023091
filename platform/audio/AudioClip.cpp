/*
 * Turns an encoded sound, on disk or in memory, into an immutable clip of interleaved floats.
 * LoadFile and Decode differ in how libsndfile gets at the bytes; both hand the open handle to
 * ReadAll, which checks the format, decodes in chunks and closes it. FromSamples builds every clip
 * and asserts what the constructor and the clip's accessors divide by. A sound that cannot be
 * decoded gives null, with the reason in *error when the caller passed one.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Assert.h"

namespace nk {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;
constexpr sf_count_t kChunkFrames = 4096;

// A file image in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

// The result is clamped to the image, so MemoryRead's size - position never goes negative. In 100
// bytes, SEEK_END with offset -120 lands on 0, not on -20.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file.bytes.size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = file.position;
  if (whence == SEEK_END) base = size;
  file.position = std::clamp<sf_count_t>(base + offset, 0, size);
  return file.position;
}

// A request past the end is cut short: at position 90 of 100 bytes, asking for 20 copies 10, and
// the next read returns 0.
sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file.bytes.size());
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file.position);
  if (n > 0) std::memcpy(out, file.bytes.data() + file.position, static_cast<std::size_t>(n));
  file.position += n;
  return n;
}

// The I/O table has a slot for writing, but the file is opened with SFM_READ, so nothing is taken.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Reads every frame of an open file and closes it.
std::shared_ptr<const AudioClip> ReadAll(SNDFILE* sf, const SF_INFO& info, std::string name, std::string* error) {
  // Closes the handle on every way out, the early refusals and a failed allocation included.
  struct Closer {
    SNDFILE* sf;
    ~Closer() { sf_close(sf); }
  } closer{sf};
  // Checked before the count sizes the buffers below.
  if (info.channels < 1 || info.channels > kMaxChannels) {
    SetError(error, "unsupported channel count " + std::to_string(info.channels));
    return nullptr;
  }
  if (info.samplerate < 1 || info.samplerate > kMaxSampleRate) {
    SetError(error, "unsupported sample rate " + std::to_string(info.samplerate));
    return nullptr;
  }
  // 1800 seconds at 48000 Hz make 86,400,000 frames.
  const auto maxFrames = static_cast<sf_count_t>(AudioClip::kMaxSeconds * info.samplerate);
  std::vector<float> samples;
  // The header's count is a hint only: a corrupt one must not size the buffer.
  if (info.frames > 0 && info.frames <= maxFrames) samples.reserve(static_cast<std::size_t>(info.frames * info.channels));
  std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
  sf_count_t total = 0;
  for (;;) {
    const sf_count_t got = sf_readf_float(sf, chunk.data(), kChunkFrames);
    if (got <= 0) break;
    total += got;
    // Counts the frames really decoded, so the limit holds whatever the header says, and is tested
    // before the chunk is added.
    if (total > maxFrames) {
      SetError(error, "longer than the longest sound allowed");
      return nullptr;
    }
    // libsndfile counts frames here, the vector floats: 1000 stereo frames are 2000 floats. The
    // last chunk is often short, and the rest of the buffer is stale.
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
  }
  // The loop ends alike at the end of the data and at a failure; this tells them apart, and a
  // partly decoded sound is dropped.
  if (sf_error(sf) != SF_ERR_NO_ERROR) {
    SetError(error, std::string("decode error: ") + sf_strerror(sf));
    return nullptr;
  }
  // FromSamples asserts at least one frame, so an empty file must end here as an ordinary error.
  if (total == 0) {
    SetError(error, "no samples");
    return nullptr;
  }
  return AudioClip::FromSamples(std::move(name), info.samplerate, info.channels, std::move(samples));
}

}  // namespace

// Members are initialized in the order of their declaration: frames_ must stay declared before
// samples_, or it would count a vector already moved from.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(static_cast<std::int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
  NK_ASSERT(sampleRate > 0 && channels > 0, "a clip needs a positive sample rate and channel count");
  NK_ASSERT(!samples.empty() && samples.size() % static_cast<std::size_t>(channels) == 0,
            "a clip holds at least one frame, and whole frames only");
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string name,
                                                     std::string* error) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    // There is no handle to ask after a failed open; with null, libsndfile gives the reason of the
    // last one.
    SetError(error, std::string("cannot open: ") + sf_strerror(nullptr));
    return nullptr;
  }
  return ReadAll(sf, info, std::move(name), error);
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes,
                                                   std::string* error) {
  if (bytes.empty()) {
    SetError(error, "no data");
    return nullptr;
  }
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  // libsndfile keeps this pointer, so memory must outlive the handle; ReadAll closes it before
  // this function returns.
  MemoryFile memory{bytes};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (!sf) {
    SetError(error, std::string("cannot decode: ") + sf_strerror(nullptr));
    return nullptr;
  }
  return ReadAll(sf, info, std::move(name), error);
}

}  // namespace nk
