#include "platform/render/CanvasRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/Painting.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/input/InputSystem.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

using test::NearColour;

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// An 8 x 8 texture, one colour a quarter, drawn with sharp edges. (SDL's software renderer
// samples a 2 x 2 texture drawn as geometry by its first pixel alone.)
std::shared_ptr<PixelTexture> Texture(const char* name, Bitmap b) {
  const int w = b.width(), h = b.height();
  auto texture = std::make_shared<PixelTexture>(name, w, h, std::move(b).TakeBytes());
  texture->filterMode = FilterMode::Point;
  return texture;
}

std::shared_ptr<PixelTexture> Quarters() {
  Bitmap b(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool top = y < 4, left = x < 4;
      b.Set(x, y, top ? (left ? kRed : kGreen) : (left ? kBlue : Rgba8{255, 255, 255, 128}));
    }
  }
  return Texture("quarters", std::move(b));
}

class CanvasRendererTest : public test::RenderFixture {};

TEST_F(CanvasRendererTest, DrawsInSortingOrderThenHierarchyOrderAsTheRaycastHits) {
  // "Front" is created first but sorts above; inside a canvas, later siblings and children
  // lie over earlier ones.
  RectTransform& front = AddCanvas("Front", 1);
  RectTransform& back = AddCanvas("Back", 0);
  Box(back, "Wide", {0, 0}, {80, 40}, Color(0, 0, 1));
  Image& under = Box(back, "Under", {-20, 0}, {40, 100}, Color(0, 1, 0));
  Box(under.rectTransform(), "Child", {0, 30}, {20, 20}, Color(1, 1, 1));
  Box(front, "Top", {20, 0}, {30, 30}, Color(1, 0, 0));
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "draw_order"));

  // What is drawn on top is what a touch hits.
  struct Probe {
    int x, y;
    const char* hit;
    Rgba8 colour;
  };
  const Probe probes[] = {{68, 64, "Top", kRed},   {28, 64, "Under", kGreen}, {28, 94, "Child", kWhite},
                          {84, 64, "Wide", kBlue}, {60, 20, "", kBlack}};
  const auto& raycaster = InputSystem::Of(engine).raycaster();
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.hit);
    EXPECT_THAT(At(frame, p.x, p.y), NearColour(p.colour));
    const RaycastResult hit = raycaster.Raycast(Vec2(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f));
    EXPECT_EQ(hit.isValid() ? hit.gameObject->name() : std::string(), p.hit);
  }

  // Sorting orders are read at every frame.
  front.gameObject().GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_THAT(At(Frame(), 68, 64), NearColour(kBlue));
}

// A nested canvas that overrides the sorting is drawn, and hit, among the root canvases at
// its own order; switched back, it is part of its parent's tree again. Its layout, the group
// and the mask above it still hold.
TEST_F(CanvasRendererTest, ANestedCanvasThatOverridesTheSortingIsDrawnAndHitAtItsOwnOrder) {
  RectTransform& screen = AddCanvas("Screen", 0);
  RectTransform& talk = AddCanvas("Talk", 50);
  Box(talk, "TalkBox", {0, -20}, {96, 40}, Color(0, 0, 1));
  RectTransform& layer = test::MakeRect(screen.gameObject(), "Layer", {10, 0}, {60, 100});
  Box(layer, "Drawer", {0, -20}, {40, 60}, Color(0, 1, 0));
  Box(screen, "Header", {0, 8}, {96, 8}, Color(1, 0, 0));  // over the drawer's top
  Canvas& nested = layer.gameObject().AddComponent<Canvas>();
  nested.sortingOrder = 55;
  const auto& raycaster = InputSystem::Of(engine).raycaster();
  auto hit = [&](int x, int y) {
    const RaycastResult r = raycaster.Raycast(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    return r.isValid() ? r.gameObject->name() : std::string();
  };
  // The drawer (y 14 to 74) lies partly under the talk box (y 24 to 64) and the header
  // (y 68 to 76).
  struct Case {
    bool overrides;
    Rgba8 underTalk;
    const char* hitUnderTalk;
    Rgba8 underHeader;
  };
  for (const Case c : {Case{false, kBlue, "TalkBox", kRed}, Case{true, kGreen, "Drawer", kGreen},
                       Case{false, kBlue, "TalkBox", kRed}}) {
    SCOPED_TRACE(c.overrides);
    nested.SetOverrideSorting(c.overrides);
    const Bitmap frame = Frame();
    EXPECT_THAT(At(frame, 58, 30), NearColour(c.underTalk));
    EXPECT_EQ(hit(58, 30), c.hitUnderTalk);
    EXPECT_THAT(At(frame, 58, 71), NearColour(c.underHeader));
    // Between the two the drawer shows either way.
    EXPECT_THAT(At(frame, 58, 66), NearColour(kGreen));
    EXPECT_EQ(hit(58, 66), "Drawer");
  }
  EXPECT_EQ(CanvasRegistry::Of(engine).RootCanvasesTopFirst().size(), 2u) << "back in the screen's tree";

  // Apart, a group and a mask above the nested canvas still rule over it.
  nested.SetOverrideSorting(true);
  EXPECT_EQ(CanvasRegistry::Of(engine).RootCanvasesTopFirst().front(), &nested);
  auto& group = screen.gameObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0);
  group.blocksRaycasts = false;
  EXPECT_THAT(At(Frame(), 58, 30), NearColour(kBlue));
  EXPECT_EQ(hit(58, 30), "TalkBox");
  group.Destroy();
  RectTransform& clip = test::MakeRect(screen.gameObject(), "Clip", {0, 0}, {96, 20});
  clip.gameObject().AddComponent<RectMask2D>();
  layer.gameObject().SetParent(&clip.gameObject());
  const Bitmap clipped = Frame();
  EXPECT_THAT(At(clipped, 58, 58), NearColour(kGreen)) << "inside the mask";
  EXPECT_THAT(At(clipped, 58, 30), NearColour(kBlue)) << "outside the mask: the talk box";
  EXPECT_EQ(hit(58, 30), "TalkBox");
}

TEST_F(CanvasRendererTest, TintsSpritesAndBlendsByAlpha) {
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(1, 1, 1));
  Image& plain = Box(canvas, "Plain", {-24, 32}, {40, 40}, Color(1, 1, 1));
  plain.SetSprite(Sprite::Make("quarters", {8, 8}, Quarters()));
  Image& tinted = Box(canvas, "Tinted", {24, 32}, {40, 40}, Color(1, 0.5f, 0.5f));
  tinted.SetSprite(plain.sprite());
  Box(canvas, "Glass", {0, -32}, {80, 40}, Color(1, 0, 0, 0.5f));
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "tint_alpha"));

  EXPECT_THAT(At(frame, 14, 106), NearColour(kRed));                        // the texture's top left
  EXPECT_THAT(At(frame, 14, 86), NearColour(kBlue));                         // bottom left
  EXPECT_THAT(At(frame, 34, 86), NearColour((Rgba8{255, 255, 255, 255})));   // half-white over white
  EXPECT_THAT(At(frame, 62, 106), NearColour((Rgba8{255, 0, 0, 255})));      // red stays red
  EXPECT_THAT(At(frame, 82, 106), NearColour((Rgba8{0, 128, 0, 255})));      // green at half
  EXPECT_THAT(At(frame, 48, 32), NearColour((Rgba8{255, 128, 128, 255})));  // half red over white
}

TEST_F(CanvasRendererTest, AnOpaqueScreenFillLeavesNothingOfWhatTheTargetHeldBefore) {
  RectTransform& canvas = AddCanvas("Canvas");
  Image& before = Box(canvas, "Before", {0, 0}, {96, 128}, Color(1, 0, 1));
  Frame();
  before.gameObject().SetActive(false);
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(0.2f, 0.4f, 0.6f));
  engine.Step(1.0 / 60);
  renderer->Invalidate();
  const Bitmap after = renderer->Capture(engine);
  EXPECT_EQ(test::Compare(after, Bitmap(kWidth, kHeight, Rgba8{51, 102, 153, 255}), 1).pixelsOver, 0);
}

TEST_F(CanvasRendererTest, ABlackVeilDarkensTheScreenAsBlendingItWould) {
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(0.8f, 0.4f, 0.2f));
  Box(canvas, "Glass", {0, 32}, {40, 40}, Color(0, 0, 1, 0.5f));
  RectTransform& over = AddCanvas("Over", 1);
  Image& veil = Box(over, "Veil", {0, 0}, {96, 128}, Color(0, 0, 0, 0.5f));
  Box(over, "Above", {0, -32}, {40, 20}, Color(1, 1, 1));
  Image& part = Box(over, "PartVeil", {-24, -32}, {48, 64}, Color(0, 0, 0, 0.5f));
  part.gameObject().SetActive(false);
  const Bitmap veiled = Frame();
  EXPECT_THAT(At(veiled, 4, 4), NearColour((Rgba8{102, 51, 26, 255})));
  EXPECT_THAT(At(veiled, 48, 96), NearColour((Rgba8{51, 26, 77, 255})));  // the glass beneath, veiled
  EXPECT_THAT(At(veiled, 48, 32), NearColour(kWhite));                    // what lies above stays

  // Fading it changes every pixel; a veil over a part is drawn as itself.
  veil.SetColor(Color(0, 0, 0, 0.25f));
  part.gameObject().SetActive(true);
  engine.Step(1.0 / 60);
  renderer->Render(engine);
  const Bitmap faded = renderer->ReadPixels();
  EXPECT_THAT(At(faded, 90, 4), NearColour((Rgba8{153, 77, 38, 255})));
  EXPECT_THAT(At(faded, 4, 4), NearColour((Rgba8{77, 38, 19, 255})));
  renderer->Invalidate();
  renderer->Render(engine);
  EXPECT_EQ(test::Compare(faded, renderer->ReadPixels(), 0).pixelsOver, 0);
}

TEST_F(CanvasRendererTest, PicturesOfOneColourDrawAsThatColourTintedAndBlended) {
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(1, 1, 1));
  Image& solid = Box(canvas, "Solid", {-24, 32}, {40, 40}, Color(0.5f, 1, 1));
  solid.SetSprite(Sprite::Make("solid", {4, 4}, Texture("solid", Bitmap(4, 4, Rgba8{200, 100, 50, 255}))));
  Image& veil = Box(canvas, "Veil", {24, 32}, {40, 40}, Color(1, 1, 1, 0.5f));
  veil.SetSprite(Sprite::Make("veil", {4, 4}, Texture("veil", Bitmap(4, 4, Rgba8{0, 0, 0, 128}))));
  const Bitmap frame = Frame();
  EXPECT_THAT(At(frame, 24, 96), NearColour((Rgba8{100, 100, 50, 255})));
  EXPECT_THAT(At(frame, 72, 96), NearColour((Rgba8{191, 191, 191, 255})));  // a quarter black over white
}

TEST_F(CanvasRendererTest, CanvasGroupsMultiplyAlphaDownTheTreeUnlessOneIgnoresItsParents) {
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(1, 1, 1));
  RectTransform& outer = test::MakeRect(canvas.gameObject(), "Outer", {0, 0}, {96, 128});
  outer.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Box(outer, "Half", {-24, 32}, {40, 40}, Color(0, 0, 0));
  RectTransform& inner = test::MakeRect(outer.gameObject(), "Inner", {0, 0}, {96, 128});
  inner.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Box(inner, "Quarter", {24, 32}, {40, 40}, Color(0, 0, 0));
  RectTransform& own = test::MakeRect(outer.gameObject(), "Own", {0, 0}, {96, 128});
  auto& ownGroup = own.gameObject().AddComponent<CanvasGroup>();
  ownGroup.ignoreParentGroups = true;
  Box(own, "Opaque", {0, -32}, {40, 40}, Color(0, 0, 0));
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "canvas_group_alpha"));
  EXPECT_THAT(At(frame, 24, 96), NearColour((Rgba8{128, 128, 128, 255})));
  EXPECT_THAT(At(frame, 72, 96), NearColour((Rgba8{191, 191, 191, 255})));
  EXPECT_THAT(At(frame, 48, 32), NearColour(kBlack));

  // A group at zero hides its subtree; the change is drawn at the next frame.
  outer.gameObject().GetComponent<CanvasGroup>()->SetAlpha(0);
  const Bitmap hidden = Frame();
  EXPECT_THAT(At(hidden, 24, 96), NearColour(kWhite));
  EXPECT_THAT(At(hidden, 48, 32), NearColour(kBlack));  // it ignores its parents
}

TEST_F(CanvasRendererTest, MasksClipTheirSubtreesAndNest) {
  RectTransform& canvas = AddCanvas("Canvas");
  RectTransform& viewport = test::MakeRect(canvas.gameObject(), "Viewport", {0, 0}, {60, 60});
  viewport.gameObject().AddComponent<RectMask2D>();
  Box(viewport, "Content", {20, 20}, {80, 80}, Color(0, 1, 0));
  RectTransform& inner = test::MakeRect(viewport.gameObject(), "Inner", {-20, -20}, {20, 20});
  inner.gameObject().AddComponent<RectMask2D>();
  Box(inner, "Spill", {0, 0}, {100, 100}, Color(1, 0, 0));
  Box(canvas, "Outside", {0, -50}, {96, 10}, Color(0, 0, 1));
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "mask"));
  EXPECT_THAT(At(frame, 70, 70), NearColour(kGreen));   // inside the viewport
  EXPECT_THAT(At(frame, 80, 100), NearColour(kBlack));  // the content past the viewport's edge
  EXPECT_THAT(At(frame, 28, 44), NearColour(kRed));     // inside the inner mask
  EXPECT_THAT(At(frame, 40, 50), NearColour(kGreen));   // past the inner mask: the content again
  EXPECT_THAT(At(frame, 48, 14), NearColour(kBlue));    // nothing clips what lies outside

  // A disabled mask clips nothing.
  viewport.gameObject().GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_THAT(At(Frame(), 80, 100), NearColour(kGreen));
}

TEST_F(CanvasRendererTest, LargeTurnedPicturesDrawTurned) {
  // A quarter turn of a large picture: the software renderer's copy shortcut would draw it
  // unturned, and its triangles this large would read outside the texture.
  Screen::Of(engine).SetSize(800, 800);
  Bitmap b(512, 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) b.Set(x, y, y < 256 ? (x < 256 ? kRed : kGreen) : (x < 256 ? kBlue : kWhite));
  RectTransform& canvas = AddCanvas("Canvas");
  Image& picture = Box(canvas, "Picture", {0, 0}, {700, 700}, Color(1, 1, 1));
  picture.SetSprite(Sprite::Make("big", {512, 512}, Texture("big", std::move(b))));
  picture.gameObject().transform().localRotationZ = 90;  // counter-clockwise
  const Bitmap frame = Frame();
  // The top-left quarter (red) turns to the bottom left, the top-right (green) to the top left.
  EXPECT_THAT(At(frame, 200, 600), NearColour(kGreen));
  EXPECT_THAT(At(frame, 600, 600), NearColour(kWhite));
  EXPECT_THAT(At(frame, 200, 200), NearColour(kRed));
  EXPECT_THAT(At(frame, 600, 200), NearColour(kBlue));
}

TEST_F(CanvasRendererTest, SlicedSpritesKeepTheirBordersAndStretchTheMiddle) {
  // A 6 x 6 sprite: a 2-pixel red border around a green middle.
  Bitmap b(6, 6, kRed);
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) b.Set(x, y, kGreen);
  auto texture = Texture("frame", std::move(b));
  RectTransform& canvas = AddCanvas("Canvas");
  Image& frameImage = Box(canvas, "Frame", {0, 0}, {80, 60}, Color(1, 1, 1));
  frameImage.SetSprite(Sprite::Make("frame", {6, 6}, texture, SpriteBorder{2, 2, 2, 2}));
  frameImage.SetType(ImageType::Sliced);
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "sliced"));
  EXPECT_THAT(At(frame, 9, 35), NearColour(kRed));     // the left border: 2 pixels wide
  EXPECT_THAT(At(frame, 11, 64), NearColour(kGreen));  // the middle starts right after it
  EXPECT_THAT(At(frame, 48, 64), NearColour(kGreen));
}

TEST_F(CanvasRendererTest, RedrawsOnlyWhatChangedAndMatchesAWholeRedraw) {
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(0.2f, 0.2f, 0.2f));
  Image& a = Box(canvas, "A", {-24, 40}, {20, 20}, Color(1, 0, 0));
  Image& b = Box(canvas, "B", {24, -40}, {20, 20}, Color(0, 0, 1));
  Frame();
  EXPECT_EQ(renderer->canvas().lastStats().pixels, kWidth * kHeight);

  // Nothing moved: nothing is drawn.
  engine.Step(1.0 / 60);
  EXPECT_FALSE(renderer->Render(engine));
  EXPECT_EQ(renderer->canvas().lastStats().pixels, 0);

  // Two small changes far apart: two small regions, not the screen between them.
  a.SetColor(Color(0, 1, 0));
  b.rectTransform().anchoredPosition = Vec2(20, -40);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(renderer->Render(engine));
  EXPECT_EQ(renderer->canvas().lastStats().regions, 2);
  EXPECT_LT(renderer->canvas().lastStats().pixels, 2 * 30 * 30);
  const Bitmap partial = renderer->ReadPixels();

  // The same picture as drawing everything.
  renderer->Invalidate();
  renderer->Render(engine);
  const Bitmap whole = renderer->ReadPixels();
  EXPECT_EQ(test::Compare(partial, whole, 0).pixelsOver, 0);

  // A change under an opaque lid draws only the lid there.
  Image& lid = Box(canvas, "Lid", {-24, 40}, {40, 40}, Color(1, 1, 0));
  engine.Step(1.0 / 60);
  renderer->Render(engine);
  a.SetColor(Color(1, 0, 1));
  engine.Step(1.0 / 60);
  renderer->Render(engine);
  const Bitmap underLid = renderer->ReadPixels();
  renderer->Invalidate();
  renderer->Render(engine);
  EXPECT_EQ(test::Compare(underLid, renderer->ReadPixels(), 0).pixelsOver, 0);
  EXPECT_THAT(At(underLid, 24, 104), NearColour((Rgba8{255, 255, 0, 255})));
  lid.gameObject().SetActive(false);

  // An object that goes away leaves what lay beneath.
  a.gameObject().SetActive(false);
  engine.Step(1.0 / 60);
  renderer->Render(engine);
  EXPECT_THAT(At(renderer->ReadPixels(), 24, 104), NearColour((Rgba8{51, 51, 51, 255})));
}

TEST_F(CanvasRendererTest, APaintingDrawsItsPrimitivesInOrderInsideTheirClips) {
  RectTransform& canvas = AddCanvas("Canvas");
  RectTransform& rt = test::MakeRect(canvas.gameObject(), "Painting", {0, 0}, {80, 100});
  Painting& painting = rt.gameObject().AddComponent<Painting>();
  // Local coordinates: the rectangle spans (-40, -50) to (40, 50).
  painting.SetCommands({
      PaintFill{Rect(-40, -50, 80, 100), Color(0, 0, 1)},
      // Far larger than any screen: drawn where it is seen, and under what follows.
      PaintFill{Rect(-1e7f, -1e7f, 2e7f, 1e7f + 10), Color(0, 1, 0)},
      PaintClip{Rect(0, 0, 40, 50)},
      PaintFill{Rect(-40, 20, 80, 10), Color(1, 0, 0)},
      PaintPicture{Quarters(), Rect(-30, 30, 20, 20), Color::White()},
      PaintUnclip{},
      PaintPicture{Quarters(), Rect(-30, 30, 20, 20), Color::White()},
      PaintShape(PaintShapeKind::Disc, Vec2(20, -30), 20, Color(1, 1, 1)),
  });
  const Bitmap frame = Frame();
  // The screen's middle is (48, 64).
  EXPECT_THAT(At(frame, 48 - 36, 64 + 40), NearColour(kBlue)) << "above the green block";
  EXPECT_THAT(At(frame, 48 - 30, 64 - 40), NearColour(kGreen));
  EXPECT_THAT(At(frame, 48 + 10, 64 + 25), NearColour(kRed)) << "the clipped fill, inside its clip";
  EXPECT_THAT(At(frame, 48 - 10, 64 + 25), NearColour(kBlue)) << "and not outside it";
  // The picture is drawn whole only outside the clip: its top left quarter is red.
  EXPECT_THAT(At(frame, 48 - 26, 64 + 46), NearColour(kRed));
  EXPECT_THAT(At(frame, 48 + 20, 64 - 30), NearColour(kWhite)) << "the disc's middle";
  EXPECT_THAT(At(frame, 48 + 11, 64 - 39), NearColour(kGreen)) << "outside the disc, inside its square";
  EXPECT_THAT(At(frame, 48, 64 + 60), NearColour(kBlack)) << "nothing outside the painting's own primitives";
  EXPECT_EQ(painting.commands().size(), 8u);
}

}  // namespace
}  // namespace nk
