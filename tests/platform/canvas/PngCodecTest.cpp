/*
 * Checks that bitmaps survive PNG encoding and decoding in memory and on disk, that broken data
 * and failed writes are reported, and that a texture works out from its pixels whether it is
 * opaque and of one colour. Decode returns a result that tests false on failure and puts the
 * reason into a string the caller may pass. Files are written to a temporary folder.
 */
#include "platform/canvas/PngCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/canvas/PixelTexture.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

// Red follows x, green follows y and alpha both, so swapped axes or channels and a lost alpha show
// up in a comparison. The sizes used here stay within a byte: at 5 x 3, red reaches 160, green 80,
// and alpha falls to 255 - 4 * 2 = 247.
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
  // A successful write must not leave its temporary file beside the picture.
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));
  EXPECT_EQ(*PngCodec::Read(file), Sample(3, 3));
  // Write does not create the missing parent folder; it fails and says so in the error.
  EXPECT_FALSE(PngCodec::Write(folder / "missing" / "shot.png", Sample(3, 3), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  EXPECT_FALSE(PngCodec::Write(file, Bitmap(), &error));
  EXPECT_EQ(*PngCodec::Read(file), Sample(3, 3));  // the failed write left the file alone
}

TEST(PixelTexture, KnowsOnceWhetherItIsOpaqueAndWhetherItIsOfOneColour) {
  struct Case {
    const char* what;
    std::vector<Rgba8> pixels;
    bool opaque;
    std::optional<Rgba8> uniform;
  };
  // Alpha counts for both answers: a single 254 ends opacity and uniformity, while translucent
  // pixels alike in all four channels are still uniform. A clear texture has the uniform colour
  // Rgba8{}, which is not the same as nullopt for mixed colours.
  const Rgba8 red{200, 10, 10, 255};
  const Case cases[] = {
      {"one pixel", {red}, true, red},
      {"all alike", {red, red, red, red}, true, red},
      {"alike and translucent", {{1, 2, 3, 128}, {1, 2, 3, 128}}, false, Rgba8{1, 2, 3, 128}},
      {"the last differs in alpha only", {red, red, red, {200, 10, 10, 254}}, false, std::nullopt},
      {"the last differs in colour", {red, red, red, {200, 10, 11, 255}}, true, std::nullopt},
      {"clear", {{}, {}}, false, Rgba8{}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes;
    // Flattens the pixels to four bytes each, in the order r, g, b, a, for a texture one row high.
    for (Rgba8 p : c.pixels) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    const PixelTexture texture("t", static_cast<int>(c.pixels.size()), 1, bytes);
    EXPECT_EQ(texture.opaque(), c.opaque) << c.what;
    EXPECT_EQ(texture.uniform(), c.uniform) << c.what;
  }
  const Bitmap decoded = Sample(5, 3);
  const PixelTexture fromBitmap("sample", decoded);
  // The texture built from a bitmap holds the same pixels in the same order, translucent ones
  // included.
  EXPECT_TRUE(std::equal(fromBitmap.pixels().begin(), fromBitmap.pixels().end(), decoded.data()));
  EXPECT_EQ(fromBitmap.width(), 5);
}

}  // namespace
}  // namespace nk
