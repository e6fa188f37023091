#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelDrawable.h"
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

}  // namespace
}  // namespace nk
