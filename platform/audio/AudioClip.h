// A decoded sound: its name, format and every sample as float, interleaved by channel.
// Clips are immutable and shared: whoever plays one holds it, so dropping a cache entry
// never frees a clip that still sounds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace nk {

class AudioClip {
 public:
  // Longer files are refused: no sound of the app comes near this, and a corrupt header
  // must not make the decoder allocate without bound.
  static constexpr double kMaxSeconds = 30 * 60;

  // Decodes a whole file in any format libsndfile reads (WAV, Ogg Vorbis, FLAC, ...).
  // Null when the file cannot be read or decoded; the reason goes to *error when given.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, std::string name,
                                                   std::string* error = nullptr);
  // The same from the bytes of a file held in memory.
  static std::shared_ptr<const AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr);
  // A clip from samples made by the caller (tones, tests): at least one frame, whole
  // frames only.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                      std::vector<float> samples);

  const std::string& name() const { return name_; }
  // Seconds.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }
  int channels() const { return channels_; }
  // Frames per second.
  int sampleRate() const { return sampleRate_; }
  // Samples per channel.
  std::int64_t frames() const { return frames_; }
  std::span<const float> samples() const { return samples_; }
  // Sample of one channel at a frame inside the clip.
  float Sample(std::int64_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::int64_t frames_;
  std::vector<float> samples_;
};

}  // namespace nk
