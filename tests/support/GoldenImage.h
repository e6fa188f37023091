// Compares rendered pictures with stored PNGs. A channel may differ by the tolerance;
// every pixel must match within it. With NK_UPDATE_GOLDEN=1 in the environment the
// stored picture is written anew from the rendered one instead (check it by eye before
// committing). A mismatch saves the rendered picture beside the build for a look.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/Bitmap.h"

namespace nk::test {

inline constexpr int kGoldenTolerance = 12;

// Where the stored pictures of a test folder live: <source>/<folder>/golden/<name>.png.
::testing::AssertionResult MatchesGolden(const Bitmap& actual, const std::string& folder, const std::string& name,
                                         int tolerance = kGoldenTolerance);

// The largest difference of one channel between two bitmaps of one size, and how many
// pixels differ beyond the tolerance.
struct BitmapDifference {
  int maxChannel = 0;
  int pixelsOver = 0;
};
BitmapDifference Compare(const Bitmap& a, const Bitmap& b, int tolerance);

}  // namespace nk::test
