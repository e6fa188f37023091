/*
 * Checks how a draw list sorts and compares its triangles, by building lists by hand and reading
 * back what they hold. AddQuad appends six vertices, then AddItem makes an item of the vertices
 * from the index given as its last argument, so that index must be the vertex count before the
 * quad went in. The tests look at the item's cover, scale mode and blend, at the shade of the
 * list, or at the rectangles Damage finds between two lists. Nothing is rendered: the SDL renderer
 * is there to make textures.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nk {
namespace {

// Two opposite corners, not a corner and a size. It serves for positions and for UVs alike; a UV
// pair with x0 greater than x1 mirrors the picture.
struct Corners {
  float x0, y0, x1, y1;
};

// A quad as the canvas writes one: low left, up left, up right, up right, low right, low left
// (y downward here, so "up" is the smaller y), UVs from (u0, v0) at the up left corner to
// (u1, v1) at the low right.
void AddQuad(DrawList& list, Corners p, Corners uv = {0, 0, 1, 1}, Uint8 alpha = 255, SDL_Color colour = {255, 255, 255, 0}) {
  // The alpha comes from its own parameter and colour.a is ignored, which is why callers can leave
  // it 0 and still get an opaque quad.
  auto vertex = [&](float x, float y, float u, float v) {
    return SDL_Vertex{{x, y}, {colour.r, colour.g, colour.b, alpha}, {u, v}};
  };
  const SDL_Vertex lowLeft = vertex(p.x0, p.y1, uv.x0, uv.y1), upLeft = vertex(p.x0, p.y0, uv.x0, uv.y0);
  const SDL_Vertex upRight = vertex(p.x1, p.y0, uv.x1, uv.y0), lowRight = vertex(p.x1, p.y1, uv.x1, uv.y1);
  // The two triangles share the diagonal from low left to up right and together fill the rectangle
  // exactly once.
  list.vertices().insert(list.vertices().end(), {lowLeft, upLeft, upRight, upRight, lowRight, lowLeft});
}

// Reaches from -1000 to 3000 both ways, past every quad used here, so a case with this clip is
// never cut by it.
constexpr SDL_Rect kEverything{-1000, -1000, 4000, 4000};

class DrawListTest : public ::testing::Test {
 protected:
  // A failed assertion here skips the test body, but TearDown still runs, hence its null checks.
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 8);
    ASSERT_TRUE(texture_) << SDL_GetError();
  }
  // The order matters: destroying an SDL renderer frees its textures too, so the texture must go
  // before it, and the surface it draws to must outlive it.
  void TearDown() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST_F(DrawListTest, OnlyOpaqueUprightRectanglesOnWholePixelsCoverWhatLiesBeneath) {
  struct Case {
    std::string name;
    Corners at;
    Uint8 alpha;
    bool opaqueTexture;
    SDL_Rect clip;
    SDL_Rect cover;  // w 0: none
  };
  // Each case after the second breaks one condition of the first. With the clip, x 2 to 12 and y 3
  // to 8 are cut at 6, which leaves 4 by 3 pixels from (2, 3).
  const Case cases[] = {
      {"an opaque colour on the grid", {2, 3, 12, 8}, 255, true, kEverything, {2, 3, 10, 5}},
      {"inside its clip only", {2, 3, 12, 8}, 255, true, {0, 0, 6, 6}, {2, 3, 4, 3}},
      {"a translucent colour", {2, 3, 12, 8}, 200, true, kEverything, {}},
      {"a picture with see-through pixels", {2, 3, 12, 8}, 255, false, kEverything, {}},
      {"edges between pixels", {2.5f, 3, 12, 8}, 255, true, kEverything, {}},
      {"edges between pixels at the far side", {2, 3, 12, 7.75f}, 255, true, kEverything, {}},
  };
  for (const Case& c : cases) {
    DrawList list;
    AddQuad(list, c.at, {0, 0, 1, 1}, c.alpha);
    ASSERT_TRUE(list.AddItem(nullptr, 0, nullptr, c.opaqueTexture, SDL_ScaleModeLinear, c.clip, 0)) << c.name;
    const SDL_Rect cover = list.items().back().cover;
    // Where no cover is expected only its emptiness counts; its position is not compared.
    EXPECT_EQ(cover.w > 0 && cover.h > 0, c.cover.w > 0) << c.name;
    if (c.cover.w > 0) EXPECT_TRUE(Same(cover, c.cover)) << c.name;
  }

  // Two triangles on the rectangle's corners that overlap and leave a wedge open.
  DrawList wedge;
  auto v = [](float x, float y) { return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {0, 0}}; };
  // Every corner is used and the areas add up to the full 100, yet the triangles overlap on the
  // left and leave the one between (10, 0), (10, 10) and (5, 5) bare. Neither corners nor area
  // alone would tell this from a rectangle.
  wedge.vertices() = {v(0, 0), v(0, 10), v(10, 10), v(0, 0), v(0, 10), v(10, 0)};
  ASSERT_TRUE(wedge.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 0));
  EXPECT_EQ(wedge.items().back().cover.w, 0);
}

TEST_F(DrawListTest, ARegionStartsAtTheLastItemThatCoversItAll) {
  DrawList list;
  AddQuad(list, {0, 0, 100, 100});  // the ground
  ASSERT_TRUE(list.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 0));
  AddQuad(list, {10, 10, 20, 20}, {0, 0, 1, 1}, 128);  // glass
  ASSERT_TRUE(list.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 6));
  AddQuad(list, {0, 0, 100, 50});  // a lid on the top half
  ASSERT_TRUE(list.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 12));

  bool covered = false;
  // The region ends at 35 both ways, inside the lid's 100 by 50, so drawing can start at item 2
  // and skip the ground and the glass.
  EXPECT_EQ(list.FirstVisible({5, 5, 30, 30}, &covered), 2u);
  EXPECT_TRUE(covered);
  // This one spans y 40 to 70 and the lid ends at 50, so it falls back to the ground. The glass is
  // translucent and cannot cover.
  EXPECT_EQ(list.FirstVisible({5, 40, 30, 30}, &covered), 0u);  // across the lid's edge
  EXPECT_TRUE(covered);
  // The region reaches 110 and the ground ends at 100. Only the flag is checked, as no item covers
  // it all.
  list.FirstVisible({90, 90, 20, 20}, &covered);  // past the ground
  EXPECT_FALSE(covered);
}

TEST_F(DrawListTest, PicturesShownOneTexelAPixelAreSampledNearest) {
  // The texture is 16 x 8.
  struct Case {
    std::string name;
    Corners at;
    Corners uv;
    SDL_ScaleMode expected;
  };
  // Nearest needs as many pixels as texels, in the same direction, with both on whole steps. The
  // right half passes: u from 0.5 to 1 is 8 of 16 texels, over 8 pixels.
  const Case cases[] = {
      {"the whole picture at its size", {5, 3, 21, 11}, {0, 0, 1, 1}, SDL_ScaleModeNearest},
      {"its right half at its size", {5, 3, 13, 11}, {0.5f, 0, 1, 1}, SDL_ScaleModeNearest},
      {"stretched", {5, 3, 21, 19}, {0, 0, 1, 1}, SDL_ScaleModeLinear},
      {"mirrored", {5, 3, 21, 11}, {1, 0, 0, 1}, SDL_ScaleModeLinear},
      {"half a texel off", {5, 3, 21, 11}, {0.5f / 16, 0, 1 + 0.5f / 16, 1}, SDL_ScaleModeLinear},
      {"between pixels", {5.5f, 3, 21.5f, 11}, {0, 0, 1, 1}, SDL_ScaleModeLinear},
  };
  for (const Case& c : cases) {
    DrawList list;
    AddQuad(list, c.at, c.uv);
    // Linear is asked for in every case, so a nearest result is the list's own choice.
    ASSERT_TRUE(list.AddItem(texture_, 0, texture_, false, SDL_ScaleModeLinear, kEverything, 0)) << c.name;
    EXPECT_EQ(list.items().back().scaleMode, c.expected) << c.name;
  }
}

TEST_F(DrawListTest, AVeilOverTheWholeTargetDarkensWhatLiesBeneathInsteadOfBeingDrawn) {
  struct Case {
    std::string name;
    Corners at;
    SDL_Color colour;
    bool folded;
  };
  const Case cases[] = {
      {"black over everything", {-10, -10, 110, 60}, {0, 0, 0, 0}, true},
      {"black over a part", {0, 0, 100, 40}, {0, 0, 0, 0}, false},
      {"grey over everything", {0, 0, 100, 50}, {40, 40, 40, 0}, false},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Clear(100, 50, true);
    AddQuad(list, {0, 0, 100, 50}, {0, 0, 1, 1}, 255, {200, 100, 50, 0});
    ASSERT_TRUE(list.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 0));
    AddQuad(list, c.at, {0, 0, 1, 1}, 64, c.colour);
    // AddItem returns false when it folds the veil into what is already there, so no new item
    // exists to be used afterwards.
    EXPECT_EQ(list.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 6), !c.folded) << c.name;
    const SDL_Color ground = list.vertices()[0].color;
    if (c.folded) {
      EXPECT_EQ(list.items().size(), 1u) << c.name;
      // The veil's own six vertices are taken out again, so the next quad starts at index 6 and
      // not 12.
      EXPECT_EQ(list.vertices().size(), 6u) << c.name;
      // 191 / 255 of each channel; alpha and the way it is drawn stay.
      EXPECT_EQ(ground.r, 150) << c.name;
      EXPECT_EQ(ground.g, 75) << c.name;
      EXPECT_EQ(ground.b, 37) << c.name;
      EXPECT_EQ(ground.a, 255) << c.name;
      EXPECT_EQ(list.items()[0].blend, SDL_BLENDMODE_NONE) << c.name;
      // The veil's alpha of 64 leaves 255 - 64 = 191. The channels are rounded: 200 * 191 / 255 is
      // 149.8, so 150, and 50 gives 37.45, so 37.
      EXPECT_EQ(list.shade(), 191) << c.name;
    } else {
      EXPECT_EQ(ground.r, 200) << c.name;
      EXPECT_EQ(list.shade(), 255) << c.name;
    }
  }

  // Over a see-through clear a veil is drawn as itself: it adds to the alpha there.
  DrawList clearGlass;
  clearGlass.Clear(100, 50, false);
  AddQuad(clearGlass, {0, 0, 100, 50}, {0, 0, 1, 1}, 64, {0, 0, 0, 0});
  EXPECT_TRUE(clearGlass.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 0));

  // A veil that came or went changes every pixel, even where only the clear shows.
  DrawList before, after;
  before.Clear(100, 50, true);
  after.Clear(100, 50, true);
  AddQuad(after, {0, 0, 100, 50}, {0, 0, 1, 1}, 64, {0, 0, 0, 0});
  after.AddItem(nullptr, 0, nullptr, true, SDL_ScaleModeLinear, kEverything, 0);
  // A folded veil leaves no item behind, so comparing items alone could not find it; the whole
  // target has to be reported.
  const auto regions = DrawList::Damage(before, after);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_TRUE(Same(regions[0], {0, 0, 100, 50}));
}

// In detail, of an item drawn alike only its quads that changed, came or went are drawn
// again; an item drawn otherwise (another texture), or compared by items, again whole.
TEST_F(DrawListTest, AnItemDrawnAlikeIsDamagedOnlyWhereItsQuadsChanged) {
  struct Quad {
    Corners at;
    Uint8 alpha = 255;
  };
  const Quad first{{0, 0, 10, 10}}, second{{20, 0, 30, 10}}, third{{40, 0, 50, 10}};
  struct Case {
    std::string name;
    std::vector<Quad> before, after;
    SDL_Rect damage;
    bool otherTexture = false;
    DrawList::Detail detail = DrawList::Detail::VertexRuns;
  };
  // Damage runs one pixel past the right and bottom edges: a quad from 40 to 50 gives a width of
  // 11. A moved quad damages its old and new places in one rectangle: x 20 to 34 and y 0 to 12
  // give 15 by 13.
  const Case cases[] = {
      {"a glyph typed on", {first, second}, {first, second, third}, {40, 0, 11, 11}},
      {"a glyph gone", {first, second, third}, {first, second}, {40, 0, 11, 11}},
      {"the middle one faded", {first, second, third}, {first, {second.at, 128}, third}, {20, 0, 11, 11}},
      {"the middle one moved", {first, second, third}, {first, {{24, 2, 34, 12}}, third}, {20, 0, 15, 13}},
      {"all of it in another texture", {first, second}, {first, second}, {0, 0, 31, 11}, true},
      {"all of it, compared by items", {first, second}, {first, second, third}, {0, 0, 51, 11}, false, DrawList::Detail::Items},
  };
  // Same format and size as texture_, so only the texture's identity differs between the two
  // lists.
  SDL_Texture* other = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 8);
  ASSERT_TRUE(other) << SDL_GetError();
  for (const Case& c : cases) {
    auto build = [&](DrawList& list, const std::vector<Quad>& quads, SDL_Texture* texture) {
      list.Clear(100, 50, true);
      // All quads go into a single item, as the glyphs of one text would, so any finer damage must
      // come from comparing vertices within it.
      for (const Quad& q : quads) AddQuad(list, q.at, {0, 0, 1, 1}, q.alpha);
      ASSERT_TRUE(list.AddItem(texture, 0, texture, false, SDL_ScaleModeLinear, kEverything, 0)) << c.name;
    };
    DrawList before, after;
    build(before, c.before, texture_);
    build(after, c.after, c.otherTexture ? other : texture_);
    const auto regions = DrawList::Damage(before, after, c.detail);
    ASSERT_EQ(regions.size(), 1u) << c.name;
    EXPECT_TRUE(Same(regions[0], c.damage)) << c.name << ": " << regions[0].x << "," << regions[0].y << " "
                                            << regions[0].w << "x" << regions[0].h;
  }
  SDL_DestroyTexture(other);
}

}  // namespace
}  // namespace nk
