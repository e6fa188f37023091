/*
 * Checks a rendered bitmap against a stored PNG, or rewrites the PNG when the environment asks for
 * it. MatchesGolden reads the stored picture, compares sizes, then lets Compare count the pixels
 * beyond the tolerance. Each mismatch path first saves the rendered picture under the build folder
 * and names the reason in the result.
 */
#include "tests/support/GoldenImage.h"

#include <cstdlib>
#include <filesystem>

#include "platform/canvas/PngCodec.h"

namespace nk::test {

// Walks the size of a, so b must be at least as large.
BitmapDifference Compare(const Bitmap& a, const Bitmap& b, int tolerance) {
  BitmapDifference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.At(x, y), q = b.At(x, y);
      // A pixel is judged by its worst channel, alpha included. With a tolerance of 12, channel
      // differences of 3, 12, 0 and 0 pass, while 3, 13, 0 and 0 count as one pixel over.
      const int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      d.maxChannel = std::max(d.maxChannel, m);
      if (m > tolerance) ++d.pixelsOver;
    }
  }
  return d;
}

::testing::AssertionResult MatchesGolden(const Bitmap& actual, const std::string& folder, const std::string& name,
                                         int tolerance) {
  const std::filesystem::path golden = std::filesystem::path(NK_SOURCE_DIR) / folder / "golden" / (name + ".png");
  std::string error;
  // Only the exact value "1" switches to writing; with it nothing is compared, and the result is a
  // success unless the write fails.
  if (const char* update = std::getenv("NK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    if (!PngCodec::Write(golden, actual, &error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess() << "wrote " << golden.string();
  }
  auto expected = PngCodec::Read(golden, &error);
  const std::filesystem::path saved = std::filesystem::path(NK_BINARY_DIR) / "render-failures" / (name + ".png");
  auto save = [&] {
    std::filesystem::create_directories(saved.parent_path());
    PngCodec::Write(saved, actual);
  };
  if (!expected) {
    save();
    return ::testing::AssertionFailure() << "no stored picture " << golden.string() << " (" << error
                                         << "); the rendered one is at " << saved.string();
  }
  // Must come before Compare, which reads both bitmaps at the same coordinates.
  if (expected->width() != actual.width() || expected->height() != actual.height()) {
    save();
    return ::testing::AssertionFailure() << name << ": rendered " << actual.width() << "x" << actual.height()
                                         << ", stored " << expected->width() << "x" << expected->height();
  }
  const BitmapDifference d = Compare(actual, *expected, tolerance);
  if (d.pixelsOver == 0) return ::testing::AssertionSuccess();
  save();
  return ::testing::AssertionFailure() << name << ": " << d.pixelsOver << " pixels differ by more than " << tolerance
                                       << " (at most " << d.maxChannel << "); the rendered picture is at "
                                       << saved.string();
}

}  // namespace nk::test
