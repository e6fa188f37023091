#include "title_home/share/ShareCapture.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(ShareCapture, TheNineSixteenPartOfEveryScreenIsExact) {
  struct Case {
    int width, height;
    PixelRect part;
  };
  const Case cases[] = {
      // Taller than 9:16: rows 240 to 2159.
      {1080, 2400, {0, 240, 1080, 1920}},
      // Wider: columns 592 to 1455 (a float 16/9 would make the width 863).
      {2048, 1536, {592, 0, 864, 1536}},
      // Exactly 9:16, large and small: whole.
      {1080, 1920, {0, 0, 1080, 1920}},
      {720, 1280, {0, 0, 720, 1280}},
      {9, 16, {0, 0, 9, 16}},
      // Odd sizes: whole pixels of the 9:16 size, the odd pixel of the cut at the top or on
      // the right.
      {1081, 2400, {0, 240, 1081, 1921}},
      {1080, 2401, {0, 241, 1080, 1920}},
      {1001, 1536, {68, 0, 864, 1536}},
      {1441, 2560, {0, 0, 1440, 2560}},
      {1, 1, {0, 0, 0, 1}},
      {0, 1920, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShareCapture::NineSixteenRect(c.width, c.height), c.part) << c.width << "x" << c.height;
}

TEST(ShareCapture, TheNineSixteenPictureIsThatPartOpaque) {
  Bitmap screen(10, 20, Rgba8{0, 0, 0, 200});
  for (int x = 0; x < 10; ++x) screen.Set(x, 2, Rgba8{255, 0, 0, 255});   // the first row kept
  for (int x = 0; x < 10; ++x) screen.Set(x, 18, Rgba8{0, 255, 0, 255});  // the last row kept
  const Bitmap picture = ShareCapture::NineSixteen(screen);
  ASSERT_EQ(picture.width(), 10);
  ASSERT_EQ(picture.height(), 17);
  EXPECT_EQ(picture.At(3, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(3, 15), (Rgba8{0, 0, 0, 255})) << "made opaque";
  EXPECT_EQ(picture.At(3, 16), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(ShareCapture::NineSixteenRect(10, 20), (PixelRect{0, 2, 10, 17}));
}

TEST(ShareCapture, TheFramedPictureIsAlways1080By1350WithThePictureAt160) {
  const Rgba8 frameColour{250, 220, 200, 255}, pictureColour{30, 60, 90, 255};
  for (auto [w, h] : {std::pair{1080, 1920}, {864, 1536}, {90, 160}}) {
    const Bitmap framed = ShareCapture::Framed(Bitmap(w, h, pictureColour), Bitmap(540, 675, frameColour));
    ASSERT_EQ(framed.width(), 1080);
    ASSERT_EQ(framed.height(), 1350);
    EXPECT_EQ(framed.At(0, 0), frameColour);
    EXPECT_EQ(framed.At(159, 700), frameColour);
    EXPECT_EQ(framed.At(160, 0), pictureColour);
    EXPECT_EQ(framed.At(919, 1349), pictureColour);
    EXPECT_EQ(framed.At(920, 700), frameColour);
    EXPECT_EQ(framed.At(1079, 1349), frameColour);
  }
  const Bitmap plain = ShareCapture::Framed(Bitmap(9, 16, pictureColour), Bitmap());
  EXPECT_EQ(plain.At(10, 10), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(plain.At(500, 10), pictureColour);
}

}  // namespace
}  // namespace nk
