// The device of tests and headless runs: it takes the mix as the loop's clock advances,
// plays nothing, and keeps what played (every start, the last block or all samples, the
// peak level) for tests and the driver to read.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace nk {

class NullAudioDevice final : public AudioDevice {
 public:
  // How much of the mix is kept: the latest block only, or every sample (tests).
  enum class Keep { LastBlock, Everything };

  explicit NullAudioDevice(int sampleRate = 48000, Keep keep = Keep::LastBlock);

  int sampleRate() const override { return sampleRate_; }
  void Write(std::span<const float> samples) override;
  void OnStart(const AudioStart& start) override { starts_.push_back(start); }

  // Every start, in order.
  const std::vector<AudioStart>& starts() const { return starts_; }
  void ClearStarts() { starts_.clear(); }
  std::int64_t framesWritten() const { return framesWritten_; }
  // The samples of the latest Write.
  std::span<const float> lastBlock() const { return lastBlock_; }
  // Every sample written, with Keep::Everything; empty otherwise.
  std::span<const float> samples() const { return all_; }
  // The largest magnitude written so far.
  float peak() const { return peak_; }

 private:
  int sampleRate_;
  Keep keep_;
  std::vector<AudioStart> starts_;
  std::int64_t framesWritten_ = 0;
  std::vector<float> lastBlock_;
  std::vector<float> all_;
  float peak_ = 0;
};

}  // namespace nk
