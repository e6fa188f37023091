#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/input/InputSystem.h"
#include "platform/canvas/PngCodec.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

using test::NearColour;

class RenderTextureTest : public test::RenderFixture {
 protected:
  // A camera drawing a canvas with a red square on the left half of a 32 x 32 texture.
  void SetUpCamera() {
    GameObject& cameraObject = engine.scenes().active().CreateObject("ModelCamera");
    camera = &cameraObject.AddComponent<Camera>();
    camera->targetTexture = std::make_shared<RenderTexture>(32, 32, 0);
    camera->backgroundColor = Color(0, 0, 1, 0.5f);
    RectTransform& stage = AddCanvas("Stage");
    stage.gameObject().GetComponent<Canvas>()->worldCamera = camera;
    Box(stage, "Square", {-8, 0}, {16, 16}, Color(1, 0, 0));
  }
  Camera* camera = nullptr;
};

TEST_F(RenderTextureTest, ACameraDrawsItsCanvasesIntoATextureThatReadsBackAndShowsOnTheScreen) {
  SetUpCamera();
  // Never drawn yet: transparent.
  EXPECT_EQ(camera->targetTexture->ReadPixels(), Bitmap(32, 32));

  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {64, 64}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "render_texture_screen"));

  const Bitmap pixels = camera->targetTexture->ReadPixels();
  EXPECT_TRUE(test::MatchesGolden(pixels, test::kGoldenFolder, "render_texture_read_back"));
  EXPECT_THAT(pixels.At(12, 16), NearColour((Rgba8{255, 0, 0, 255})));  // the square
  EXPECT_THAT(pixels.At(28, 16), NearColour((Rgba8{0, 0, 255, 128})));  // the background
  {
    // A black veil over the whole texture darkens it and, over the see-through background,
    // adds to its alpha.
    Box(*RectTransform::Find(*engine.scenes().active().Find("Stage")), "Veil", {0, 0}, {32, 32}, Color(0, 0, 0, 0.5f));
    renderer->Capture(engine);
    const Bitmap veiled = camera->targetTexture->ReadPixels();
    EXPECT_THAT(veiled.At(12, 16), NearColour((Rgba8{128, 0, 0, 255})));
    EXPECT_THAT(veiled.At(28, 16), NearColour((Rgba8{0, 0, 128, 191})));
    engine.scenes().active().Find("Veil")->Destroy();
    engine.Step(1.0 / 60);
    renderer->Capture(engine);
  }
  // What is read back survives PNG.
  auto decoded = PngCodec::Decode(PngCodec::Encode(pixels));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, pixels);

  // On the screen the texture fills the raw image (twice its size): the square's left
  // half of the view, over the black screen.
  EXPECT_THAT(At(frame, 24, 64), NearColour((Rgba8{255, 0, 0, 255})));
  EXPECT_THAT(At(frame, 72, 64), NearColour((Rgba8{0, 0, 128, 255})));

  // The camera's canvas is not on the screen: touches pass it by.
  const RaycastResult hit = InputSystem::Of(engine).raycaster().Raycast({48, 64});
  ASSERT_TRUE(hit.isValid());
  EXPECT_EQ(hit.gameObject->name(), "View");
}

TEST_F(RenderTextureTest, TheTextureFollowsItsCanvasAndTheScreenFollowsTheTexture) {
  SetUpCamera();
  RectTransform& screen = AddCanvas("Screen");
  RawImage& view = test::MakeRect(screen.gameObject(), "View", {0, 0}, {32, 32}).gameObject().AddComponent<RawImage>();
  view.SetTexture(camera->targetTexture);
  Frame();
  Image* square = engine.scenes().Find("Square", Inactive::Include)->GetComponent<Image>();
  square->SetColor(Color(0, 1, 0));
  const Bitmap frame = Frame();
  EXPECT_THAT(camera->targetTexture->ReadPixels().At(12, 16), NearColour((Rgba8{0, 255, 0, 255})));
  EXPECT_THAT(At(frame, 44, 64), NearColour((Rgba8{0, 255, 0, 255})));

  // Without a target the camera's canvas goes back to the screen.
  camera->targetTexture = nullptr;
  view.gameObject().SetActive(false);
  EXPECT_THAT(At(Frame(), 40, 64), NearColour((Rgba8{0, 255, 0, 255})));
  EXPECT_EQ(InputSystem::Of(engine).raycaster().Raycast({40, 64}).gameObject->name(), "Square");
}

}  // namespace
}  // namespace nk
