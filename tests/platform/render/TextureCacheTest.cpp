#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/canvas/PixelTexture.h"

namespace nk {
namespace {

// A software SDL renderer over a small surface: the cache's uploads and answers do not
// depend on the kind of renderer.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface_);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    cache_ = std::make_unique<TextureCache>(renderer_);
  }
  void TearDown() override {
    cache_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // 4 x 2: the left half opaque red, the right half half-transparent blue.
  static std::shared_ptr<PixelTexture> HalfClear(bool drawOnly) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        const bool left = x < 2;
        rgba.insert(rgba.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), std::uint8_t(left ? 255 : 128)});
      }
    auto texture = std::make_shared<PixelTexture>("half", 4, 2, std::move(rgba));
    if (drawOnly) texture->MarkDrawOnly();
    return texture;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, ADrawOnlyTexturesPixelsGoOnceUploadedAndItStaysDrawable) {
  cache_->SetDropsDrawOnlyPixels(true);
  auto atlas = HalfClear(true);
  auto picture = HalfClear(false);
  const TextureCache::Uploaded first = cache_->Get(atlas);
  ASSERT_TRUE(first.texture);
  EXPECT_TRUE(atlas->pixels().empty()) << "freed after the upload";
  EXPECT_EQ(atlas->width(), 4);
  const TextureCache::Uploaded again = cache_->Get(atlas);
  EXPECT_EQ(again.texture, first.texture) << "still drawn from its GPU copy";
  ASSERT_TRUE(cache_->Get(picture).texture);
  EXPECT_EQ(picture->pixels().size(), 32u) << "a texture not marked draw-only keeps its pixels";

  // What is asked of the pixels later: an opaque part cannot be told any more (blending it
  // draws the same); the kept picture still answers.
  EXPECT_FALSE(cache_->OpaqueIn(*atlas, SDL_Rect{0, 0, 2, 2}));
  EXPECT_TRUE(cache_->OpaqueIn(*picture, SDL_Rect{0, 0, 2, 2}));
  EXPECT_FALSE(cache_->OpaqueIn(*picture, SDL_Rect{1, 0, 2, 2}));
}

TEST_F(TextureCacheTest, PixelsStayUnlessTheRendererAsksToDropThem) {
  auto atlas = HalfClear(true);
  ASSERT_TRUE(cache_->Get(atlas).texture);
  EXPECT_EQ(atlas->pixels().size(), 32u) << "off by default: the software renderer's rasteriser reads them";
  EXPECT_TRUE(cache_->OpaqueIn(*atlas, SDL_Rect{0, 0, 2, 2}));
}

TEST_F(TextureCacheTest, ATextureWithoutPixelsIsNotUploaded) {
  cache_->SetDropsDrawOnlyPixels(true);
  auto empty = std::make_shared<PixelTexture>("empty", 0, 0, std::vector<std::uint8_t>{});
  EXPECT_FALSE(cache_->Get(empty).texture);
  EXPECT_FALSE(cache_->Get(nullptr).texture);
}

}  // namespace
}  // namespace nk
