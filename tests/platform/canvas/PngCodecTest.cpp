#include "platform/canvas/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace nk {
namespace {

Bitmap Sample(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.Set(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 200, static_cast<std::uint8_t>(255 - x * y)});
  return b;
}

TEST(PngCodec, RoundTripsRgbaWithStraightAlpha) {
  const Bitmap b = Sample(5, 3);
  auto back = PngCodec::Decode(PngCodec::Encode(b));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, b);
}

TEST(PngCodec, RefusesWhatIsNotAWholePng) {
  const std::vector<std::uint8_t> png = PngCodec::Encode(Sample(4, 4));
  const std::vector<std::vector<std::uint8_t>> broken = {
      {},
      {'n', 'o', 't', ' ', 'p', 'n', 'g'},
      std::vector<std::uint8_t>(png.begin(), png.begin() + 20),                // the header only
      std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() - 20),  // cut in its data
  };
  for (const auto& bytes : broken) {
    std::string error;
    EXPECT_FALSE(PngCodec::Decode(bytes, &error)) << bytes.size();
    EXPECT_FALSE(error.empty());
  }
}

TEST(PngCodec, WritesThroughATemporaryFileAndReportsFailures) {
  const testing::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  const auto file = folder / "shot.png";
  std::string error;
  ASSERT_TRUE(PngCodec::Write(file, Sample(3, 3), &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));
  EXPECT_EQ(*PngCodec::Read(file), Sample(3, 3));
  EXPECT_FALSE(PngCodec::Write(folder / "missing" / "shot.png", Sample(3, 3), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  EXPECT_FALSE(PngCodec::Write(file, Bitmap(), &error));
  EXPECT_EQ(*PngCodec::Read(file), Sample(3, 3));  // the failed write left the file alone
}

}  // namespace
}  // namespace nk
