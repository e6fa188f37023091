// The engine's random numbers for game logic (line variants, picks): one generator per
// engine (Random::Of(engine)), seeded from the system unless a test seeds it.
// Not for secrets: those come from crypto::RandomBytes.
#pragma once

#include <cstdint>
#include <random>
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class Random : public PerEngine<Random> {
 public:
  explicit Random(Engine& engine);

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  std::mt19937 generator_;
};

}  // namespace nk
