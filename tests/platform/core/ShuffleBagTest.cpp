/*
 * Checks drawing without repeats from a bag of numbers that lives in the caller's vector. An empty
 * bag is filled with 1 to count, then each draw asks a source for an index below the current size
 * and takes that number out. Scripted sources pin down single draws, and the engine's random
 * source checks whole cycles.
 */
#include "platform/core/ShuffleBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace nk {
namespace {

// A source that answers the indices it was given, in turn, and records the sizes asked.
struct Scripted {
  std::deque<int> answers;
  std::vector<int> asked;
  ShuffleBag::Source Source() {
    // Captures this, so the script must outlive the bag using it and hold an answer for each draw.
    return [this](int count) {
      asked.push_back(count);
      const int at = answers.front();
      answers.pop_front();
      return at;
    };
  }
};

TEST(ShuffleBag, DrawsWhatTheSourcePicksAndRefillsOnlyWhenEmpty) {
  std::vector<int> bag;
  Scripted source;
  source.answers = {2, 0, 0, 1, 0};
  ShuffleBag draws(bag, source.Source());
  EXPECT_EQ(draws.Draw(3), 3) << "index 2 of 1, 2, 3";
  EXPECT_EQ(draws.Draw(9), 1) << "the count matters only at a refill";
  EXPECT_EQ(draws.Draw(3), 2);
  EXPECT_TRUE(bag.empty());
  EXPECT_EQ(draws.Draw(2), 2) << "an empty bag refills with the count given now";
  EXPECT_EQ(bag, std::vector<int>{1});
  EXPECT_EQ(source.asked, (std::vector<int>{3, 2, 1, 2}));
}

TEST(ShuffleBag, NothingToDrawIsZero) {
  std::vector<int> bag{5};
  // Filling with 0 discards the leftover 5 and needs no source.
  ShuffleBag(bag, {}).Fill(0);
  EXPECT_TRUE(bag.empty());
  Scripted source;
  EXPECT_EQ(ShuffleBag(bag, source.Source()).Draw(0), 0);
  EXPECT_EQ(ShuffleBag(bag, source.Source()).Draw(-3), 0);
  EXPECT_TRUE(source.asked.empty()) << "no draw asks the source";
}

TEST(ShuffleBag, TheEnginesSourceGivesEveryNumberOncePerCycle) {
  Engine engine;
  Random::Of(engine).Seed(7);
  std::vector<int> bag;
  ShuffleBag trivia(bag, ShuffleBag::From(Random::Of(engine)));
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::vector<int> drawn;
    for (int i = 0; i < 16; ++i) drawn.push_back(trivia.Draw(16));
    // Sorted, 16 draws match 1 to 16 exactly when none repeats.
    std::sort(drawn.begin(), drawn.end());
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i) all[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(drawn, all) << "cycle " << cycle;
  }
}

}  // namespace
}  // namespace nk
