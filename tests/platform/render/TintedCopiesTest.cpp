#include "platform/render/TintedCopies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas/Outline.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

// A picture with every kind of texel: colours across the range, alphas from clear to full.
Bitmap Varied(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.Set(x, y, {static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(255 - x * 13),
                   static_cast<std::uint8_t>(y * 29 + 5), static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : x * y * 7)});
  return b;
}

struct Difference {
  int most = 0;
  int pixels = 0;
};

// SDL's software renderer on its own: a picture drawn with a vertex colour, against its
// tinted copy drawn in white.
class TintedCopiesSdlTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 64;

  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
  }
  void TearDown() override {
    copies_.Clear();
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void Upload(const Bitmap& b) {
    source_ = b;
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, b.width(), b.height());
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(b.width()) * b.height());
    SDL_ConvertPixels(b.width(), b.height(), SDL_PIXELFORMAT_RGBA32, b.data(), static_cast<int>(b.stride()),
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), b.width() * 4);
    SDL_UpdateTexture(picture_, nullptr, argb.data(), b.width() * 4);
  }
  SDL_Texture* Copy(Rgba8 tint) {
    return copies_.Get(renderer_, source_.width(), source_.height(), 0, tint, 1 << 30,
                       [&](std::uint32_t* out, int pitch, Rgba8 t) {
                         TintRgba(source_.data(), source_.width(), source_.height(), out, pitch, t);
                       });
  }
  // The target's pixels after the texture is drawn as a quad of side `side` over a grey
  // background, in colour, with blend and sampling as given.
  std::vector<std::uint32_t> Draw(SDL_Texture* texture, SDL_Color colour, float side, SDL_BlendMode blend,
                                  SDL_ScaleMode scale) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 90, 120, 150, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, scale);
    auto v = [&](float x, float y, float u, float t) { return SDL_Vertex{{x, y}, colour, {u, t}}; };
    const SDL_Vertex quad[6] = {v(0, 0, 0, 0), v(side, 0, 1, 0), v(side, side, 1, 1),
                                v(side, side, 1, 1), v(0, side, 0, 1), v(0, 0, 0, 0)};
    SDL_RenderGeometry(renderer_, texture, quad, 6, nullptr, 0);
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const std::uint32_t*>(surface_->pixels);
    return {p, p + kSide * kSide};
  }
  static Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
      d.most = std::max(d.most, most);
      d.pixels += most > 0 ? 1 : 0;
    }
    return d;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  Bitmap source_;
  TintedCopies copies_;
};

TEST_F(TintedCopiesSdlTest, ACopyDrawnInWhiteGivesWhatTheModulatedPictureGives) {
  Upload(Varied(16, 16));
  struct Case {
    const char* what;
    Rgba8 tint;
    float side;
    SDL_BlendMode blend;
    int most;  // the largest channel difference allowed
  };
  // Copies without blending are SDL's own arithmetic; blended ones go through SDL's alpha
  // blitter instead of its modulating one, which rounds a little differently.
  const Case cases[] = {
      {"opaque copy, one texel a pixel", {250, 245, 235, 255}, 16, SDL_BLENDMODE_NONE, 0},
      {"opaque copy, darkened by a veil", {140, 140, 140, 255}, 16, SDL_BLENDMODE_NONE, 0},
      {"opaque copy, stretched", {217, 230, 255, 255}, 40, SDL_BLENDMODE_NONE, 1},
      {"blend, one texel a pixel", {51, 51, 64, 255}, 16, SDL_BLENDMODE_BLEND, 3},
      {"blend, translucent tint", {140, 140, 140, 217}, 16, SDL_BLENDMODE_BLEND, 3},
      {"blend, alpha only", {255, 255, 255, 100}, 16, SDL_BLENDMODE_BLEND, 3},
      {"blend, stretched", {200, 90, 30, 180}, 40, SDL_BLENDMODE_BLEND, 3},
  };
  for (const Case& c : cases) {
    for (SDL_ScaleMode scale : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      const SDL_Color colour{c.tint.r, c.tint.g, c.tint.b, c.tint.a};
      const auto modulated = Draw(picture_, colour, c.side, c.blend, scale);
      SDL_Texture* copy = Copy(c.tint);
      ASSERT_TRUE(copy) << c.what;
      const auto tinted = Draw(copy, {255, 255, 255, 255}, c.side, c.blend, scale);
      const Difference d = Compare(modulated, tinted);
      EXPECT_LE(d.most, c.most) << c.what << (scale == SDL_ScaleModeLinear ? ", linear" : ", nearest") << ": "
                                << d.pixels << " pixels differ";
      copies_.NextFrame();
    }
  }
}

TEST(TintRgba, EveryTexelIsEachChannelTimesTheColourOver255RoundedDownInArgbOrder) {
  // Widths around the four texels done at a time, rows of a wider pitch, colours at the ends.
  const Rgba8 tints[] = {{255, 255, 255, 255}, {0, 0, 0, 0}, {140, 140, 140, 217}, {1, 254, 128, 77}};
  for (int width : {1, 3, 4, 5, 8, 9, 17}) {
    const Bitmap picture = Varied(width, 3);
    const int pitch = (width + 2) * 4;
    for (const Rgba8& t : tints) {
      std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch / 4) * 3, 0xDEADBEEF);
      TintRgba(picture.data(), width, 3, out.data(), pitch, t);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
          const Rgba8 p = picture.At(x, y);
          const std::uint32_t want = static_cast<std::uint32_t>(p.a * t.a / 255) << 24 |
                                     static_cast<std::uint32_t>(p.r * t.r / 255) << 16 |
                                     static_cast<std::uint32_t>(p.g * t.g / 255) << 8 | static_cast<std::uint32_t>(p.b * t.b / 255);
          ASSERT_EQ(out[static_cast<std::size_t>(y * pitch / 4 + x)], want) << "width " << width << " at " << x << "," << y;
        }
        EXPECT_EQ(out[static_cast<std::size_t>(y * pitch / 4 + width)], 0xDEADBEEF) << "nothing past the row";
      }
    }
  }
}

// The keeping rules, with a fill that counts how often a copy is made.
class TintedCopiesKeepingTest : public TintedCopiesSdlTest {
 protected:
  SDL_Texture* Ask(Rgba8 tint, std::int64_t drawn, std::uint64_t revision = 0) {
    return copies_.Get(renderer_, 16, 16, revision, tint, drawn, [&](std::uint32_t*, int, Rgba8) { ++fills; });
  }
  int fills = 0;
};

constexpr Rgba8 kGrey{140, 140, 140, 255}, kCream{250, 245, 235, 255};
constexpr std::int64_t kLarger = 16 * 16, kSmaller = 16 * 4;

TEST_F(TintedCopiesKeepingTest, ACopyIsMadeOncePerColourAndDroppedOnceAFrameLeavesIt) {
  SDL_Texture* grey = Ask(kGrey, kLarger);
  ASSERT_TRUE(grey);
  EXPECT_EQ(Ask(kGrey, kLarger), grey);
  EXPECT_NE(Ask(kCream, kLarger), grey);
  EXPECT_EQ(fills, 2);
  copies_.NextFrame();
  EXPECT_EQ(Ask(kGrey, kLarger), grey) << "asked again: kept";
  EXPECT_EQ(copies_.size(), 2u) << "cream, not asked yet in this frame, is still there";
  copies_.NextFrame();
  EXPECT_EQ(copies_.size(), 1u) << "a whole frame without cream: gone";
  copies_.NextFrame();
  EXPECT_EQ(copies_.size(), 0u);
  EXPECT_EQ(fills, 2);
  // New pixels (a glyph added to an atlas page) fill the kept copy again.
  Ask(kGrey, kLarger, 1);
  Ask(kGrey, kLarger, 2);
  EXPECT_EQ(fills, 4);
}

TEST_F(TintedCopiesKeepingTest, APictureLargerThanWhatItDrawsIsCopiedOnlyForASteadyColour) {
  EXPECT_FALSE(Ask(kGrey, kSmaller)) << "first asked: drawn modulated";
  copies_.NextFrame();
  EXPECT_TRUE(Ask(kGrey, kSmaller)) << "asked in two frames in a row: copied";
  // A fade asks for another colour every frame: never copied.
  for (std::uint8_t alpha = 10; alpha < 250; alpha += 20) {
    copies_.NextFrame();
    Ask(kGrey, kSmaller);
    EXPECT_FALSE(Ask({140, 140, 140, alpha}, kSmaller));
  }
  EXPECT_EQ(fills, 1);
}

TEST_F(TintedCopiesKeepingTest, NoMoreThanTheLimitOfCopiesIsKeptPerPicture) {
  for (std::size_t i = 0; i < TintedCopies::kMaxCopies; ++i)
    EXPECT_TRUE(Ask({static_cast<std::uint8_t>(10 * i), 20, 30, 255}, kLarger));
  EXPECT_FALSE(Ask({200, 20, 30, 255}, kLarger)) << "drawn modulated";
  EXPECT_EQ(copies_.size(), TintedCopies::kMaxCopies);
}

// Through the canvas renderer: what items take copies, and that frames look as before.
class TintedFrameTest : public test::RenderFixture {};

TEST_F(TintedFrameTest, TintedPicturesTextAndTheVeilDrawFromCopiesAndLookAsModulatedOnes) {
  RectTransform& canvas = AddCanvas("Canvas");
  // One texel a pixel: SDL cuts a stretched copy that a redrawn region clips to other texels
  // than the whole copy (with or without tint), which would hide what this test looks at.
  auto picture = std::make_shared<PixelTexture>("varied", Varied(kWidth, kHeight));
  Image& backdrop = Box(canvas, "Backdrop", {0, 0}, {static_cast<float>(kWidth), static_cast<float>(kHeight)},
                        Color(0.9f, 0.8f, 1.0f));
  backdrop.SetSprite(Sprite::Make("varied", {static_cast<float>(kWidth), static_cast<float>(kHeight)}, picture));
  RectTransform& label = RectTransform::CreateChild(canvas.gameObject(), "Label");
  label.sizeDelta = {90, 40};
  Text& text = label.gameObject().AddComponent<Text>();
  text.SetText("お湯");
  text.SetFontSize(28);
  text.SetColor(Color(0.2f, 0.2f, 0.25f));
  Outline& ring = label.gameObject().AddComponent<Outline>();
  ring.SetEffectColor(Color(1, 1, 1, 0.85f));
  // The dim behind a dialog: a veil folded into the colours beneath.
  Box(canvas, "Dim", {0, 0}, {static_cast<float>(kWidth), static_cast<float>(kHeight)}, Color(0, 0, 0, 0.45f));

  // The first frame: the picture is no larger than what it covers, so its copy is made at
  // once; the glyph page is larger than the letters, so their copies wait for a second frame.
  const Bitmap first = Frame();
  const CanvasRenderer::FrameStats stats = renderer->canvas().lastStats();
  EXPECT_EQ(stats.tinted, 1);
  renderer->Invalidate();
  const Bitmap second = Frame();
  EXPECT_EQ(renderer->canvas().lastStats().tinted, renderer->canvas().lastStats().items)
      << "ring and letters are items of their own colour, each drawn from a copy";
  // SDL blends a copy with its alpha blitter and a modulated picture with another, which
  // rounds a little differently.
  constexpr int kRounding = 4;
  const test::BitmapDifference d = test::Compare(first, second, kRounding);
  EXPECT_EQ(d.pixelsOver, 0) << "at most " << d.maxChannel;

  // A new glyph in the letters' colour reaches the kept copy of their page.
  text.SetText("お湯あ");
  const Bitmap grown = Frame();
  auto fresh = OffscreenRenderer::Create(RenderBackend::Software);
  ASSERT_TRUE(fresh);
  const Bitmap reference = fresh->Capture(engine);  // its first frame: letters modulated
  const test::BitmapDifference g = test::Compare(grown, reference, kRounding);
  EXPECT_EQ(g.pixelsOver, 0) << "at most " << g.maxChannel;
}

TEST_F(TintedFrameTest, TheOpaqueQuadsOfASlicedPictureAreDrawnWithoutBlending) {
  // Rounded, see-through corners around an opaque middle.
  Bitmap frame(24, 24, Rgba8{200, 160, 120, 255});
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      if ((x < 3 || x > 20) && (y < 3 || y > 20)) frame.Set(x, y, {0, 0, 0, 0});
  auto texture = std::make_shared<PixelTexture>("frame", std::move(frame));
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Under", {0, 0}, {80, 80}, Color(0, 0, 1));
  Image& panel = Box(canvas, "Panel", {0, 0}, {70, 60}, Color(1, 1, 1));
  panel.SetSprite(Sprite::Make("frame", {24, 24}, texture, {8, 8, 8, 8}));
  panel.SetType(ImageType::Sliced);
  const Bitmap drawn = Frame();
  // The blue box is a fill; of the panel's nine quads (bottom row first) all but the corners
  // are opaque: the bottom edge, the middle row and the top edge go unblended.
  EXPECT_EQ(renderer->canvas().lastStats().unblended, 1 + 3);
  EXPECT_THAT(At(drawn, kWidth / 2 - 35, kHeight / 2 - 30), test::NearColour(Rgba8{0, 0, 255, 255}));
  EXPECT_THAT(At(drawn, kWidth / 2, kHeight / 2), test::NearColour(Rgba8{200, 160, 120, 255}));
  EXPECT_THAT(At(drawn, kWidth / 2 - 30, kHeight / 2), test::NearColour(Rgba8{200, 160, 120, 255}));
}

}  // namespace
}  // namespace nk
