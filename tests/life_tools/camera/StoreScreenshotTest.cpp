#include "life_tools/camera/StoreScreenshot.h"

#include <gtest/gtest.h>

#include "platform/canvas/PngCodec.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Gallery.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

TEST(StoreScreenshot, ThePhotoIsTheCentredNineSixteenPart) {
  struct Case {
    int w, h;
    PixelRect crop;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},   // already 9:16: the whole buffer
      {1080, 2340, {0, 210, 1080, 1920}},  // taller: rows cut, 210 at each end
      {1440, 1920, {180, 0, 1080, 1920}},  // wider: columns cut, 180 at each side
      {1080, 2341, {0, 211, 1080, 1920}},  // an odd cut leaves its extra row at the top
      {0, 1920, {}},                        // no side: nothing, and no division by it
      {1080, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StoreScreenshot::CropRect(c.w, c.h, 0.5625f), c.crop) << c.w << "x" << c.h;
}

TEST(StoreScreenshot, TheCropIsSavedIntoTheAlbumAndReadsBack) {
  Engine engine;
  testing::TempFolder temp;
  Gallery::Of(engine).picturesFolder = temp.path();
  auto& store = engine.scenes().active().CreateObject("Store").AddComponent<StoreScreenshot>();
  // 1080 x 2340: red above row 210, blue below row 2130, grey between.
  Bitmap capture(1080, 2340, Rgba8{128, 128, 128, 255});
  for (int y = 0; y < 210; ++y) capture.Set(5, y, {255, 0, 0, 255});
  for (int y = 2130; y < 2340; ++y) capture.Set(5, y, {0, 0, 255, 255});
  capture.Set(7, 210, {0, 255, 0, 200});
  store.Store(capture);
  store.Store(capture);
  const std::filesystem::path album = temp.path() / "ぬくりん";
  const std::optional<Bitmap> photo = PngCodec::Read(album / "My img 1.png");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width(), 1080);
  EXPECT_EQ(photo->height(), 1920);
  EXPECT_EQ(photo->At(5, 0), (Rgba8{128, 128, 128, 255}));
  EXPECT_EQ(photo->At(5, 1919), (Rgba8{128, 128, 128, 255}));
  EXPECT_EQ(photo->At(7, 0), (Rgba8{0, 255, 0, 255})) << "the first kept row, made opaque";
  EXPECT_TRUE(std::filesystem::exists(album / "My img 2.png")) << "the next photo, the next number";

  store.Store(Bitmap());
  EXPECT_FALSE(std::filesystem::exists(album / "My img 3.png")) << "an empty capture saves nothing";
}

}  // namespace
}  // namespace nk
