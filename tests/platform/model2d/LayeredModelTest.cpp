/*
 * Steps a small layered 2D model through real engine frames and checks what comes out: bounds,
 * vertices, opacity, visibility, parameter values and ray hits. Most tests set parameters or
 * component fields, run frames so the components and the pose catch up, then read the result. A
 * parameter has a stored value, written by SetValue and the animator, and an effective value,
 * which also carries expressions, blinking, breath and lip sync. Tests that check blending read
 * the effective value and, where it matters, show that the stored one stayed put.
 */
#include "platform/model2d/LayeredModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelMouthController.h"
#include "platform/model2d/ModelRaycaster.h"
#include "tests/support/TinyModel.h"

namespace nk {
namespace {

// Sixty frames make one second, so frame counts below are times: 30 frames are 0.5 s and 239 are
// about 3.98 s.
constexpr float kFrame = 1.0f / 60;

// Members initialise in declaration order, and each needs the one before: the object lives in the
// engine's active scene and the model is built onto the object. GoogleTest makes a fresh fixture
// for each test, so parameter changes do not carry over.
struct ModelFixture : ::testing::Test {
  Engine engine;
  GameObject& object = engine.scenes().active().CreateObject("01010201");
  LayeredModel& model = ModelBuilder::Build(object, test::TinyModel());

  // The id must exist: FindParameter gives null for an unknown one, and this dereferences it.
  ModelParameter& Param(const char* id) { return *model.FindParameter(id); }
  // What the model is drawn with, as opposed to Param(id).value(), which is the stored number
  // before expressions, blink, breath and mouth are applied.
  float Effective(const char* id) { return model.EffectiveValue(model.description().ParameterIndex(id)); }
  Rect Bounds(const char* drawable) { return model.FindDrawable(drawable)->bounds(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  Animator& animator() { return *object.GetComponent<Animator>(); }
};

// One model unit is 100 canvas pixels, so the tolerance of 1e-4 is a hundredth of a pixel.
void ExpectRect(Rect actual, Rect expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-4f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-4f) << what;
}

TEST_F(ModelFixture, AtRestTheCanvasMapsToModelUnits) {
  Frames(1);
  // Canvas x 100 is model x 0 and y points up, so a left edge at canvas x 60 becomes (60 - 100) /
  // 100 = -0.4. A Rect's y is its lower edge.
  ExpectRect(Bounds("Torso"), {-0.4f, -1, 0.8f, 1}, "canvas y 100..200 is model y 0..-1");
  ExpectRect(Bounds("Face"), {-0.4f, 0, 0.8f, 0.8f}, "canvas y 20..100 is model y 0.8..0");
  EXPECT_EQ(model.drawables().size(), 8u);
  EXPECT_EQ(model.FindDrawable("Hat")->mainTextureName(), "01_acc_tex_20301");
  EXPECT_FALSE(model.pose().drawables[4].visible) << "an accessory at its default 1 is hidden";
}

// All bindings are set before a single frame, so the checks also show that they combine: the face
// has to be turned by its own group and then carried along by the body group.
TEST_F(ModelFixture, BindingsMoveTurnScaleFadeHideAndWarpDownTheChain) {
  Param("ParamBodyX").SetValue(10);  // the body group moves 10 canvas pixels right
  Param("ParamAngleX").SetValue(30);  // the head turns 15 degrees clockwise about (100, 100)
  // Set on the controller, not on the parameter; the frame passes it on. With the scale running
  // from 0.2 to 1 this gives 0.2 + 0.8 * 0.6 = 0.68.
  object.GetComponent<ModelMouthController>()->mouthOpening = 0.6f;
  Param("ParamCheek").SetValue(0.5f);
  Param("Param00020301").SetValue(0);
  Param("ParamBend").SetValue(0.5f);
  Frames(1);
  ExpectRect(Bounds("HitBody"), {-0.3f, -1, 0.8f, 1}, "moved with its group");
  // The face's corners turned 15 degrees clockwise about the head's pivot, then moved.
  const float r = 15 * 3.14159265f / 180;
  const Rect face = Bounds("Face");
  // The upper right corner is 40 pixels right of the pivot and 80 above it. Turned clockwise its x
  // is 40 cos 15 + 80 sin 15, about 59.3 pixels, and the group adds 10, so the edge lies near
  // 0.693.
  const float right = 0.1f + (40 * std::cos(r) + 80 * std::sin(r)) / 100;
  EXPECT_NEAR(face.x + face.width, right, 1e-4f);
  EXPECT_NEAR(face.y, -(40 * std::sin(r)) / 100, 1e-4f) << "its lower right corner dipped";
  // The mouth's height scales from 0.2 to 1 with the parameter: 0.68 of 10 pixels.
  const auto& mouth = model.description().drawables()[static_cast<std::size_t>(model.description().DrawableIndex("Mouth"))];
  // The vertices of all drawables share one array, and firstVertex says where each drawable's run
  // begins. Index 2 is the mouth.
  const Vec2* v = model.pose().vertices.data() + model.pose().firstVertex[2];
  // The mouth's 4 x 4 grid has rows of 5 points, top row first, so v[4] is the top right corner
  // and the last vertex the bottom right. A distance is not changed by turning or moving, so only
  // the scale shows in it.
  const float height = (v[mouth.vertices.size() - 1] - v[4]).Length() * 100;  // right edge, bottom to top
  EXPECT_NEAR(height, 6.8f, 1e-3f);
  EXPECT_NEAR(model.pose().drawables[3].opacity, 0.5f, 1e-6f);
  EXPECT_TRUE(model.pose().drawables[4].visible) << "shown below 0.5";
  // The torso's lattice moves its lower corners 10 pixels right at half bend; the top stays.
  const Vec2* t = model.pose().vertices.data() + model.pose().firstVertex[0];
  // The torso has 3 points in a row, so 0, 3 and 6 run down its left edge. At rest that edge is at
  // -0.4; the group adds 0.1, and the warp adds 0, 0.05 and 0.1 from top to bottom.
  EXPECT_NEAR(t[0].x, -0.3f, 1e-5f) << "top left: only the group's move";
  EXPECT_NEAR(t[6].x, -0.2f, 1e-5f) << "bottom left: the group's move and the warp";
  EXPECT_NEAR(t[3].x, -0.25f, 1e-5f) << "middle left: half the warp";
}

TEST_F(ModelFixture, ValuesStayInTheirRanges) {
  // No frame is run here: the range is applied by SetValue itself.
  Param("ParamAngleX").SetValue(1000);
  EXPECT_EQ(Param("ParamAngleX").value(), 30);
  // NaN compares false with both ends of a range, so comparisons alone would not stop it. The last
  // good value has to stay.
  Param("ParamAngleX").SetValue(std::nanf(""));
  EXPECT_EQ(Param("ParamAngleX").value(), 30);
  EXPECT_EQ(model.FindParameter("Nope"), nullptr);
  EXPECT_EQ(model.FindDrawable("Nope"), nullptr);
}

TEST_F(ModelFixture, TheAnimatorsStatePlaysItsCurvesAndHoldsWhenSpeedIsZero) {
  Frames(30);  // the resting motion: the sway from 0 to 1 over its first half
  EXPECT_NEAR(Param("ParamSway").value(), 0.5f, 0.02f);
  animator().SetTrigger("AnimTrigger_4");
  Frames(1);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("Base Layer.mot_004"));
  Frames(59);  // one second: the middle of motion 4, where its curve peaks at 4
  EXPECT_NEAR(Param("ParamAngleX").value(), 4.0f, 0.1f);
  // The playing state takes its speed from this parameter. At 0 its time stands still and the
  // curve gives the same number each frame, so the later comparison can be exact.
  animator().SetFloat("Speed", 0);
  const float held = Param("ParamAngleX").value();
  Frames(30);
  EXPECT_EQ(Param("ParamAngleX").value(), held) << "Speed 0 holds the pose";
  EXPECT_NEAR(Param("ParamSway").value(), 0.5f, 0.02f) << "a parameter the state's curves do not name keeps its value";
}

TEST_F(ModelFixture, AMotionFadesInFromWhereTheParametersWere) {
  // A fade of 0.5 s on a model of its own.
  GameObject& other = engine.scenes().active().CreateObject("other");
  auto json = nlohmann::json::parse(test::TinyModelJson());
  // This is the motion that AnimTrigger_3 starts below.
  json["motions"][2]["fadeIn"] = 0.5;
  LayeredModel& faded = ModelBuilder::Build(
      other, ModelDescription::Parse("other", json.dump(), test::TinyModelPicture));
  faded.FindParameter("ParamAngleX")->SetValue(-20);
  Frames(1);
  other.GetComponent<Animator>()->SetTrigger("AnimTrigger_3");
  // One frame is 1/60 s of a 0.5 s fade, a thirtieth of the way, so the value has hardly left -20.
  Frames(1);
  const float start = faded.FindParameter("ParamAngleX")->value();
  EXPECT_LT(start, -15) << "still near where it was";
  // Together with the frame before, 41 frames or about 0.68 s, which is past the end of the fade.
  Frames(40);
  EXPECT_GT(faded.FindParameter("ParamAngleX")->value(), 0) << "on the curve once faded in";
}

TEST_F(ModelFixture, ExpressionsBlendOnTopWithoutChangingTheStoredValues) {
  auto& expression = *object.GetComponent<ModelExpressionController>();
  expression.currentExpressionIndex = 1;  // wink: eye open overwritten with 0 over 0.1 s
  // 0.05 s is about half of the fade; the 6 frames after it bring the time to 0.15 s, beyond its
  // end. The whole test stays far below the 4 s blink interval, so no blink disturbs the eye.
  Frames(3);
  EXPECT_GT(Effective("ParamEyeLOpen"), 0.1f) << "fading in";
  Frames(6);
  EXPECT_NEAR(Effective("ParamEyeLOpen"), 0, 1e-6f);
  EXPECT_EQ(Param("ParamEyeLOpen").value(), 1) << "the stored value is untouched";
  expression.currentExpressionIndex = 7;  // outside the list: none
  Frames(10);
  EXPECT_NEAR(Effective("ParamEyeLOpen"), 1, 1e-6f);
}

TEST_F(ModelFixture, EyesBlinkAfterAWholeIntervalAndBreathSways) {
  Frames(239);  // just short of 4 s
  EXPECT_EQ(Effective("ParamEyeLOpen"), 1);
  bool closed = false;
  // The eye may be fully closed for a very short time, so each frame is looked at. The 20 frames
  // must hold the whole blink, from open through closed to open again.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    closed = closed || Effective("ParamEyeLOpen") == 0;
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(Effective("ParamEyeLOpen"), 1) << "open again";
  // Breath: a sine of 0.5 about 0.5 with a period of 3 s; 259 frames in.
  const float t = 259 * kFrame;
  // At 259 / 60 = 4.317 s the sine is 0.439 of the way through its second period, which gives
  // about 0.687.
  EXPECT_NEAR(Effective("ParamBreath"), 0.5f + 0.5f * std::sin(2 * 3.14159265f * t / 3), 1e-3f);
}

TEST_F(ModelFixture, LipSyncOpensTheMouthWithALoudVoiceAndClosesItInSilence) {
  GameObject& voiceObject = engine.scenes().active().CreateObject("Voice");
  AudioSource& voice = voiceObject.AddComponent<AudioSource>();
  // One second of mono sound at 48000 samples a second.
  std::vector<float> samples(48000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = i < 24000 ? 0.5f * std::sin(static_cast<float>(i) * 0.05f) : 0.0f;  // half a second loud, then silence
  voice.SetClip(AudioClip::FromSamples("vo_01_0001", 48000, 1, samples));
  object.GetComponent<ModelAudioMouthInput>()->SetSource(&voice);
  Frames(1);
  EXPECT_EQ(Effective("ParamMouthOpenY"), 0) << "a source that does not play keeps the mouth shut";
  voice.Play();
  Frames(10);
  EXPECT_GT(Effective("ParamMouthOpenY"), 0.9f) << "a loud voice opens it wide";
  // 40 frames since Play are 0.67 s: past the loud half but before the clip's end. The source
  // still plays, so the shut mouth comes from the silence and not from a stop.
  Frames(30);
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_EQ(Effective("ParamMouthOpenY"), 0) << "the clip's silent half closes it";

  // Detached, the mouth is left where others put it.
  object.GetComponent<ModelAudioMouthInput>()->SetSource(nullptr);
  // With a source attached the input would write over this value; 0.4 must survive both frames.
  object.GetComponent<ModelMouthController>()->mouthOpening = 0.4f;
  Frames(2);
  EXPECT_NEAR(Effective("ParamMouthOpenY"), 0.4f, 1e-6f);
}

TEST_F(ModelFixture, TheRaycastAnswersFrontMostFirstWithTagsAgainstTheDeformedMeshes) {
  // World y 59 is model y 0 and one model unit is two world units, so world y 59.5 is model y
  // (59.5 - 59) / 2 = 0.25.
  object.transform().localPosition = {0, 59, 0};
  object.transform().localScale = {2, 2, 1};
  Frames(1);
  auto& raycaster = *object.GetComponent<ModelRaycaster>();
  ModelRaycastHit hits[4];
  // Joins the tags in the order the hits were returned, so comparing the string checks the front
  // to back order as well as the set.
  auto tags = [&](Vec2 world) {
    std::string out;
    const int n = raycaster.Raycast({world.x, world.y, -10}, {0, 0, 1}, hits);
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : ",") + hits[i].drawable->tag();
    return out;
  };
  EXPECT_EQ(tags({0, 59.5f}), "Head") << "model y 0.25, the head area";
  EXPECT_EQ(tags({0, 58}), "Body") << "model y -0.5";
  EXPECT_EQ(tags({0, 59}), "Head,Body") << "the shared edge: the head is drawn above";
  EXPECT_EQ(tags({1.0f, 59.5f}), "") << "model x 0.5, beside the head";
  EXPECT_EQ(raycaster.Raycast({0, 59.5f, -10}, {0, 1, 0}, hits), 0) << "a ray along the plane";
  // The plane lies at -10 along this ray; the hit still counts, and its distance is given as a
  // positive 10.
  EXPECT_EQ(raycaster.Raycast({0, 59.5f, -10}, {0, 0, -1}, hits), 1) << "a ray pointing away meets the plane behind it";
  EXPECT_NEAR(hits[0].distance, 10, 1e-5f);

  Param("ParamBodyX").SetValue(10);  // the body moves 0.1 units, 0.2 world units at scale 2
  Frames(1);
  // At rest the body ends at world x 0.4 * 2 = 0.8, so 0.85 is hit only because the mesh moved to
  // 1.0.
  EXPECT_EQ(tags({0.85f, 58}), "Body") << "the hit test follows the deformed mesh";
  object.Find("HitBody")->SetActive(false);
  Frames(1);
  EXPECT_EQ(tags({0.85f, 58}), "") << "an inactive drawable is not hit";
}

TEST_F(ModelFixture, AnInstantiatedCopyKeepsItsValuesAndFindsItsOwnDrawables) {
  Param("ParamAngleX").SetValue(12);
  GameObject& copy = GameObject::Instantiate(object, nullptr);
  LayeredModel& other = *copy.GetComponent<LayeredModel>();
  EXPECT_EQ(other.FindParameter("ParamAngleX")->value(), 12);
  // Changing the copy must leave the first model at 12: the values are copied, not shared.
  other.FindParameter("ParamAngleX")->SetValue(-5);
  EXPECT_EQ(Param("ParamAngleX").value(), 12);
  ASSERT_NE(other.FindDrawable("Face"), nullptr);
  // GetComponent returns a pointer and [0] dereferences it. The face found through the copy must
  // hang under the copy's own object, not under the one it was made from.
  EXPECT_EQ(&other.FindDrawable("Face")->gameObject().parent()->GetComponent<LayeredModel>()[0], &other);
}

}  // namespace
}  // namespace nk
