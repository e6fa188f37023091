#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/LowerEdgeFade.h"
#include "characters/model/FadeInOut.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/canvas/RenderTexturePool.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/WorldQuad.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TinyModel.h"

namespace nk {
namespace {

using test::NearColour;

class ModelRenderTest : public test::RenderFixture {
 protected:
  // The tiny model at (0, 59) on layer 9, seen by a camera of layer 9 only into 64 x 64.
  void SetUpModel() {
    GameObject& cameraObject = engine.scenes().active().CreateObject("ModelCamera");
    cameraObject.transform().localPosition = {0, 59, -10};
    camera = &cameraObject.AddComponent<Camera>();
    camera->targetTexture = std::make_shared<RenderTexture>(64, 64, 16);
    camera->orthographicSize = 1;
    camera->cullingMask = 1u << 9;
    GameObject& object = engine.scenes().active().CreateObject("01010201");
    object.transform().localPosition = {0, 59, 0};
    model = &ModelBuilder::Build(object, test::TinyModel());
    model->layer = 9;
  }
  // The model shown by a 64 x 64 raw image in the middle of the screen, over a backdrop.
  RawImage& SetUpModelOverBackdrop() {
    SetUpModel();
    RectTransform& screen = AddCanvas("Screen");
    Box(screen, "Backdrop", {0, 0}, {kWidth, kHeight}, Color(0.2f, 0.5f, 0.3f, 1));
    RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
    view.SetTexture(camera->targetTexture);
    return view;
  }
  Camera* camera = nullptr;
  LayeredModel* model = nullptr;
};

TEST_F(ModelRenderTest, ACameraDrawsTheModelsOfItsLayersIntoItsTextureOverATransparentClear) {
  SetUpModel();
  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  const Bitmap frame = Frame();
  const Bitmap pixels = camera->targetTexture->ReadPixels();
  // Model y -0.5 (the body) is 16 pixels below the middle; y 0.4 (the face) 13 above.
  EXPECT_THAT(pixels.At(32, 48), NearColour((Rgba8{40, 80, 200, 255})));
  EXPECT_THAT(pixels.At(32, 19), NearColour((Rgba8{240, 210, 180, 255})));
  EXPECT_EQ(pixels.At(2, 2).a, 0) << "where the model is not, the texture stays see-through";
  EXPECT_EQ(pixels.At(2, 60).a, 0);
  // The raw image shows it on the screen (64 x 64 around the centre of a 96 x 128 screen).
  EXPECT_THAT(At(frame, 48, 64 - 16), NearColour((Rgba8{40, 80, 200, 255})));

  // A moved parameter shows in the next frame: the body slides 10 canvas pixels right.
  model->FindParameter("ParamBodyX")->SetValue(10);
  Frame();
  const Bitmap moved = camera->targetTexture->ReadPixels();
  EXPECT_EQ(moved.At(20, 48).a, 0) << "x -0.38 is clear of the moved body";
  EXPECT_THAT(moved.At(46, 48), NearColour((Rgba8{40, 80, 200, 255}))) << "x 0.44: on the moved body only";
}

TEST_F(ModelRenderTest, AMeshMovedByAFractionOfAPixelShowsNoSeams) {
  SetUpModel();
  camera->targetTexture = std::make_shared<RenderTexture>(256, 256, 16);
  for (float x : {0.0f, 1.3f, 2.77f, -4.41f}) {
    model->FindParameter("ParamBodyX")->SetValue(x);
    Frame();
    const Bitmap pixels = camera->targetTexture->ReadPixels();
    // The torso's inside, well away from its edges: x -0.35..0.35, y -0.95..-0.05.
    int holes = 0;
    for (int y = 134; y < 250; ++y)
      for (int px = 86; px < 170; ++px) holes += pixels.At(px + static_cast<int>(x * 1.28f), y).a == 0;
    EXPECT_EQ(holes, 0) << "moved by " << x << " canvas pixels";
  }
}

TEST_F(ModelRenderTest, ModelsOutsideTheCullingMaskOrHiddenAreNotDrawn) {
  SetUpModel();
  model->layer = 0;
  Frame();
  EXPECT_EQ(camera->targetTexture->ReadPixels().At(32, 48).a, 0);
  model->layer = 9;
  model->FindDrawable("Torso")->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(camera->targetTexture->ReadPixels().At(32, 48).a, 0) << "an inactive drawable";
  model->FindDrawable("Torso")->gameObject().SetActive(true);
  model->FindDrawable("Torso")->SetMainTexture(test::TinyModelPicture("01_acc_tex_20302"));
  Frame();
  EXPECT_THAT(camera->targetTexture->ReadPixels().At(32, 48), NearColour((Rgba8{220, 40, 60, 255})))
      << "a replaced main texture";
}

// A raw image shows the models' camera by drawing the models in its place: at the
// screen's resolution, however small the camera's texture.
TEST_F(ModelRenderTest, ARawImageLargerThanItsTextureDrawsTheModelAtTheScreensResolution) {
  SetUpModel();
  camera->targetTexture = std::make_shared<RenderTexture>(16, 16, 16);
  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  const Bitmap frame = Frame();
  // The torso spans x -0.4..0.4 of the view: screen x 35.2..60.8. A pixel 1.3 inside its
  // edge is its own colour (a 16-pixel texture scaled up would blur four pixels there).
  EXPECT_THAT(At(frame, 36, 48), NearColour((Rgba8{40, 80, 200, 255})));
  EXPECT_THAT(At(frame, 59, 48), NearColour((Rgba8{40, 80, 200, 255})));
  EXPECT_THAT(At(frame, 34, 48), NearColour((Rgba8{0, 0, 0, 255}))) << "outside the torso, the screen's clear";
  EXPECT_THAT(At(frame, 48, 64 + 13), NearColour((Rgba8{240, 210, 180, 255}))) << "the face";
  // Its texture still holds the model for those that read it (a share's capture).
  EXPECT_THAT(camera->targetTexture->ReadPixels().At(8, 12), NearColour((Rgba8{40, 80, 200, 255})));
}

TEST_F(ModelRenderTest, AnImageThatFadesAtItsLowerEdgeFadesTheModelDrawnInItsPlace) {
  SetUpModel();
  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  view.gameObject().AddComponent<LowerEdgeFade>().share = 0.5f;
  const Bitmap frame = Frame();
  // The view spans screen y 32..96, its lower half (the torso) fading from nothing at 32 to
  // full at 64.
  EXPECT_THAT(At(frame, 48, 70), NearColour((Rgba8{240, 210, 180, 255}))) << "the face, above the fade";
  const Rgba8 half = At(frame, 48, 48);
  EXPECT_NEAR(half.b, 100, 12) << "half way down the fade, half the torso over the black clear";
  EXPECT_LT(At(frame, 48, 33).b, 16) << "at the edge, almost nothing";
}

// Drawn part by part at half alpha, the hat would show the face beneath it: a faded image
// shows the model as one picture instead.
TEST_F(ModelRenderTest, AFadedImageShowsTheModelAsOnePicture) {
  SetUpModel();
  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  view.SetColor(Color(1, 1, 1, 0.5f));
  model->FindParameter("Param00020301")->SetValue(0);  // the hat on
  const Bitmap frame = Frame();
  // Model y 0.75, where the hat lies over the face: half the hat over the black clear.
  EXPECT_THAT(At(frame, 48, 64 + 24), NearColour((Rgba8{110, 20, 30, 255})));
  view.SetColor(Color(1, 1, 1, 1));
  EXPECT_THAT(At(Frame(), 48, 64 + 24), NearColour((Rgba8{220, 40, 60, 255}))) << "at full alpha, in place again";
}

// FadeInOut films its model out of the way and shows the film on a quad where the model
// stood, at the opacity asked; each one of an engine films higher up; destroyed, it leaves
// nothing behind.
TEST_F(ModelRenderTest, FadeInOutShowsItsModelOnAQuadAtItsOpacityAndLeavesNothingBehind) {
  Scene& scene = engine.scenes().active();
  GameObject& cameraObject = scene.CreateObject("MainCamera");
  cameraObject.transform().localPosition = {0, 0, -10};
  Camera& main = cameraObject.AddComponent<Camera>();
  main.targetTexture = std::make_shared<RenderTexture>(64, 64, 16);
  main.orthographicSize = 2;
  GameObject& object = scene.CreateObject("01010201");
  LayeredModel& shown = ModelBuilder::Build(object, test::TinyModel());
  FadeInOut& fade = object.AddComponent<FadeInOut>();
  fade.renderSize = 64;
  Frame();
  Frame();
  EXPECT_EQ(FadeInOut::RunningCount(engine), 1);
  EXPECT_FLOAT_EQ(object.transform().localPosition.y, 60) << "moved up out of the main camera's view";
  ASSERT_TRUE(fade.quad() && fade.camera());
  EXPECT_EQ(fade.quad()->gameObject().name(), "01010201_Quad");
  EXPECT_FLOAT_EQ(fade.quad()->gameObject().transform().localScale.x, 4);
  EXPECT_FLOAT_EQ(fade.camera()->orthographicSize, 2);
  // The main camera sees the quad: the torso (model y -0.5) at its place, row 32 + 8.
  EXPECT_THAT(main.targetTexture->ReadPixels().At(32, 40), NearColour((Rgba8{40, 80, 200, 255})));
  EXPECT_THAT(main.targetTexture->ReadPixels().At(32, 25), NearColour((Rgba8{240, 210, 180, 255}))) << "the face";

  fade.opacity = 0.5f;
  Frame();
  EXPECT_NEAR(main.targetTexture->ReadPixels().At(32, 40).a, 128, 3) << "the picture fades as a whole";
  fade.opacity = 0;
  Frame();
  EXPECT_EQ(main.targetTexture->ReadPixels().At(32, 40).a, 0);

  GameObject& second = scene.CreateObject("02010201");
  ModelBuilder::Build(second, test::TinyModel());
  FadeInOut& other = second.AddComponent<FadeInOut>();
  other.renderSize = 64;
  Frame();
  EXPECT_FLOAT_EQ(second.transform().localPosition.y, 120) << "the second films higher up";

  object.Destroy();
  second.Destroy();
  Frame();
  EXPECT_EQ(FadeInOut::RunningCount(engine), 0);
  EXPECT_EQ(scene.Find("01010201_Quad", Inactive::Include), nullptr);
  EXPECT_EQ(scene.Find("01010201_Camera", Inactive::Include), nullptr);
  EXPECT_EQ(RenderTexturePool::Of(engine).inUse(), 0) << "the textures went back to the pool";
  (void)shown;
}

// A frame that redraws only where the model moved, over a backdrop and through the image's
// fading edge, gives the pixels of a frame drawn whole.
TEST_F(ModelRenderTest, AFrameRedrawnWhereTheModelMovedGivesWhatAWholeFrameGives) {
  RawImage& view = SetUpModelOverBackdrop();
  view.gameObject().AddComponent<LowerEdgeFade>().share = 0.5f;
  Frame();
  model->FindParameter("ParamBodyX")->SetValue(3.7f);
  const Bitmap redrawn = Frame();
  const CanvasRenderer::FrameStats stats = renderer->canvas().lastStats();
  EXPECT_GT(stats.rasterised, 0) << "the model's triangles are drawn by the renderer's own rasteriser";
  EXPECT_LT(stats.pixels, kWidth * kHeight) << "only where the model moved";
  renderer->Invalidate();
  const Bitmap whole = renderer->Capture(engine);
  EXPECT_EQ(test::Compare(redrawn, whole, 0).pixelsOver, 0);
}

// With a motion step, a model that keeps moving is drawn again on the screen only once a
// vertex has moved that far from where it was drawn, and at its exact pose once it stops;
// its camera's texture, read for a capture, always holds the exact pose.
TEST_F(ModelRenderTest, AModelMovingLessThanTheMotionStepIsDrawnAgainOnlyPastItOrAtRest) {
  SetUpModelOverBackdrop();
  renderer->canvas().SetModelMotion({1, 0, 0});
  Frame();
  // ParamBodyX moves the body 0.32 screen pixels a unit here.
  struct Case {
    float bodyX;
    bool drawn;
    const char* why;
  };
  const Case cases[] = {
      {1.5f, false, "0.48 pixels from where it was drawn"},
      {2.5f, false, "0.8 pixels"},
      {3.5f, true, "1.12 pixels: past the step"},
      {4.5f, false, "0.32 pixels from its last drawing"},
      {4.5f, true, "at rest: its exact pose"},
      {4.5f, false, "nothing moved"},
  };
  Bitmap shown = renderer->ReadPixels();
  for (const Case& c : cases) {
    model->FindParameter("ParamBodyX")->SetValue(c.bodyX);
    const Bitmap frame = Frame();
    EXPECT_EQ(renderer->canvas().lastStats().pixels > 0, c.drawn) << c.bodyX << ": " << c.why;
    if (!c.drawn) {
      EXPECT_EQ(test::Compare(frame, shown, 0).pixelsOver, 0) << c.bodyX << ": the screen keeps its last drawing";
      continue;
    }
    shown = frame;
    renderer->Invalidate();
    EXPECT_EQ(test::Compare(frame, renderer->Capture(engine), 0).pixelsOver, 0) << c.bodyX << ": drawn at its pose";
  }

  // Held back on the screen, the texture still shows the pose of the frame.
  model->FindParameter("ParamBodyX")->SetValue(5.5f);
  Frame();
  ASSERT_EQ(renderer->canvas().lastStats().pixels, 0) << "held";
  const Bitmap read = camera->targetTexture->ReadPixels();
  renderer->canvas().SetModelMotion({});
  Frame();
  EXPECT_EQ(test::Compare(read, camera->targetTexture->ReadPixels(), 0).pixelsOver, 0);
}

// Capped, a motion slower than the fast bound is drawn at most that many times a second,
// and at its exact pose once it rests; the model carried faster (by its sliding image) is
// drawn every frame where the image is.
TEST_F(ModelRenderTest, ASlowMotionIsDrawnAtTheCappedRateAndAFastOneEveryFrame) {
  RectTransform& place = SetUpModelOverBackdrop().rectTransform();
  renderer->canvas().SetModelMotion({1, 8, 30});
  model->FindParameter("ParamBodyX")->SetValue(-10);
  Frame();
  // 1.28 screen pixels a frame, sixty frames a second: every second frame is drawn, then
  // the rest at once, then nothing.
  const float bodyX[] = {-6, -2, 2, 2, 2};
  const bool drawn[] = {false, true, false, true, false};
  for (std::size_t i = 0; i < std::size(bodyX); ++i) {
    model->FindParameter("ParamBodyX")->SetValue(bodyX[i]);
    Frame();
    EXPECT_EQ(renderer->canvas().lastStats().pixels > 0, drawn[i]) << "frame " << i << ", body at " << bodyX[i];
  }
  // Twelve pixels a frame: the body (16 pixels under the image's middle, 25.6 wide) where
  // the image is, 8 pixels right of where it was a frame before.
  for (int n = 1; n <= 3; ++n) {
    place.anchoredPosition = Vec2(static_cast<float>(12 * n), 0);
    const Bitmap frame = Frame();
    EXPECT_THAT(At(frame, 48 + 12 * n + 8, 48), NearColour((Rgba8{40, 80, 200, 255}))) << "frame " << n;
  }
}

}  // namespace
}  // namespace nk
