// Numbers 1..N drawn in a random order, each once, before any comes again: the line variants
// of the talks, the bath's trivia and the like. The bag is the caller's list of the numbers
// left (often a field of a save file, so a cycle goes on across restarts); the random source
// is injected, so a test decides every draw.
#pragma once

#include <functional>
#include <vector>

namespace nk {

class Random;

class ShuffleBag {
 public:
  // A uniformly chosen index in [0, count), count being at least 1.
  using Source = std::function<int(int count)>;
  // The engine's random numbers as a source; random must outlive the source.
  static Source From(Random& random);

  // A view of numbers, which must outlive it; source must be callable.
  ShuffleBag(std::vector<int>& numbers, Source source) : numbers_(numbers), source_(std::move(source)) {}

  // The bag becomes 1, 2, ..., count (empty when count is below 1).
  void Fill(int count);
  // Removes and returns one number left, refilling an empty bag with 1..count first
  // (count matters only then); 0, which no variant is, when there is nothing to draw.
  int Draw(int count);

 private:
  std::vector<int>& numbers_;
  Source source_;
};

}  // namespace nk
