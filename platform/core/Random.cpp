/*
 * Draws integers and floats from one generator, testing each range first because the standard
 * distributions require ordered bounds.
 */
#include "platform/core/Random.h"

namespace nk {

Random::Random(Engine& /*engine*/) : generator_(std::random_device{}()) {}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator_);
}

}  // namespace nk
