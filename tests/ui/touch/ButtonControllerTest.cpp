/*
 * Drives ButtonController with pointer input on a one-button canvas and checks clicks, locking,
 * press scaling, sprite and colour changes and the hover mask, then checks IgnoreTouch and
 * AppTouch apart from it. Make prepares and wakes the button; Press, MoveOff and Release then feed
 * one pointer event and step one frame, so an expectation after them sees the event handled. A
 * click can be observed in two ways that the tests compare: the callback, which appends to clicks,
 * and the GetClick poll. Looks are read back from the image, texts and outlines that the
 * controller changes.
 */
#include "ui/touch/ButtonController.h"

#include <gtest/gtest.h>

#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/common/CommonWork.h"
#include "platform/canvas/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/touch/IgnoreTouch.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

// Members initialise in declaration order, and canvas, image and input are references taken from
// engine or from one another. Engine therefore has to stay first, and canvas before image.
struct ButtonFixture : ::testing::Test {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& image = test::MakeImage(canvas.gameObject(), "Button", {0, 0}, {300, 120});
  SpritePtr normal = Sprite::Make("normal", {300, 120});
  SpritePtr down = Sprite::Make("down", {300, 120});
  SpritePtr off = Sprite::Make("off", {300, 120});
  SpritePtr on = Sprite::Make("on", {300, 120});
  // Stays null until Make has run, so a test that reads it directly must call Make first.
  ButtonController* button = nullptr;
  std::vector<int> clicks;
  InputSystem& input = InputSystem::Of(engine);

  ButtonFixture() { image.SetSprite(normal); }
  // The button wakes with what the test set before.
  ButtonController& Make(const std::function<void(ButtonController&)>& setUp = {}) {
    // The object is inactive while the component is added, which delays waking until
    // SetActive(true). What the controller takes from its surroundings on waking, such as the off
    // colours of its texts, then reflects the fields that setUp filled.
    image.gameObject().SetActive(false);
    button = &image.gameObject().AddComponent<ButtonController>();
    if (setUp) setUp(*button);
    // This is the id that the callback receives, so one click appends 7 to clicks. It is assigned
    // after setUp and overrides a value given there.
    button->m_paramId = 7;
    button->SetButtonCallback([this](int id) { clicks.push_back(id); });
    image.gameObject().SetActive(true);
    engine.Step(kFrame);
    return *button;
  }
  Vec2 Centre() const { return image.rectTransform().ScreenCenter(); }
  void Press() {
    input.Press(0, Centre());
    engine.Step(kFrame);
  }
  void MoveOff() {
    // The button is 120 high and reaches 60 canvas units from its centre, so an offset of 500
    // lands well outside it.
    input.Move(0, Centre() + Vec2(0, 500));
    engine.Step(kFrame);
  }
  void Release() {
    input.Release(0);
    engine.Step(kFrame);
  }
};

TEST_F(ButtonFixture, AClickIsAReleaseAfterAPressWithoutAnExit) {
  ButtonController& b = Make();
  Press();
  EXPECT_TRUE(b.GetTouch());
  Release();
  EXPECT_EQ(clicks, (std::vector<int>{7}));
  EXPECT_TRUE(b.GetClick());
  EXPECT_FALSE(b.GetClick()) << "each click is reported once";

  Press();
  MoveOff();
  EXPECT_FALSE(b.GetTouch()) << "leaving the button drops the press";
  // The pointer went up after the exit, so neither path reports it: clicks keeps its single entry
  // and the poll finds nothing.
  Release();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(b.GetClick());

  b.OnButton();  // the release step without a pointer: no press, so no click
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonFixture, LockedOrDisabledButtonsIgnoreThePointer) {
  ButtonController& b = Make();
  Press();
  Release();
  b.SetLock(true, false);
  EXPECT_FALSE(b.GetClick()) << "a lock before the poll loses the click";
  Press();
  Release();
  // The single entry is the click made before the lock. The callback had received it at the
  // release, while the poll came after the lock and found nothing; the press and release made
  // under the lock added no entry.
  EXPECT_EQ(clicks.size(), 1u);
  b.SetLock(false, false);

  // A press that is followed by a lock keeps its touch until it is cleared.
  Press();
  b.SetLock(true, false);
  Release();
  EXPECT_TRUE(b.GetTouch());
  // The release was ignored under the lock, so it did not end the touch. Clearing works while the
  // button is still locked, and unlocking afterwards does not bring the touch back.
  b.ClearTouch();
  b.SetLock(false, false);
  EXPECT_FALSE(b.GetTouch());

  b.setClickEnable(false);
  Press();
  Release();
  EXPECT_FALSE(b.GetEnable());
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonFixture, APressShrinksAndTheReleaseRestoresTheScaleOfCreation) {
  // Set before Make, because the scale found at creation becomes the base scale that a release
  // restores.
  image.gameObject().transform().localScale = Vec3(2, 2, 1);
  ButtonController& b = Make();
  Press();
  // A press multiplies the base scale by 0.95 on all three axes: 2 becomes 1.9 and 1 becomes 0.95.
  EXPECT_EQ(image.gameObject().transform().localScale, Vec3(1.9f, 1.9f, 0.95f));
  // Changing the scale in mid-press tells a stored base from an undone shrink. Dividing 3 by 0.95
  // would give about 3.16, whereas the release writes back (2, 2, 1).
  image.gameObject().transform().localScale = Vec3(3, 3, 3);
  Release();
  EXPECT_EQ(image.gameObject().transform().localScale, Vec3(2, 2, 1));
  EXPECT_EQ(b.m_vec3BaseScale, Vec3(2, 2, 1));
}

TEST_F(ButtonFixture, ADownSpriteShowsWhilePressedAndTheReleaseChoosesBySelection) {
  Make([&](ButtonController& b) { b.m_sprBtnDown = down; });
  Press();
  EXPECT_EQ(image.sprite(), down);
  EXPECT_EQ(image.gameObject().transform().localScale, Vec3::One()) << "no shrink with a down sprite";
  Release();
  EXPECT_EQ(image.sprite(), normal) << "neither on nor off: the sprite of creation";

  button->SetOffSprite(off);
  button->SetOnSprite(on);
  EXPECT_EQ(image.sprite(), normal) << "setting sprites does not redraw";
  // The setters left the image alone, so it takes a release to redraw it. The button is not
  // selected, which makes that release choose the off sprite; SetSelect below redraws at once.
  Press();
  Release();
  EXPECT_EQ(image.sprite(), off);
  button->SetSelect(true);
  EXPECT_EQ(image.sprite(), on);
  Press();
  Release();
  EXPECT_EQ(image.sprite(), on);
}

TEST_F(ButtonFixture, InnerTextsAndImagesFollowTheLooksAndEntriesThatAreMissingAreLeftAlone) {
  // This text sits on the canvas object, not under the button. The controller reaches it through
  // m_txtButtonInSide, so inner elements need not be children.
  Text& first = canvas.gameObject().AddComponent<Text>();
  Text& second = test::MakeRect(image.gameObject(), "Second", {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
  first.SetColor(red);
  second.SetColor(green);
  Image& icon = test::MakeImage(image.gameObject(), "Icon", {0, 0}, {10, 10});
  const SpritePtr iconOn = Sprite::Make("iconOn", {40, 30});
  const SpritePtr iconOff = Sprite::Make("iconOff", {20, 10});
  ButtonController& b = Make([&](ButtonController& c) {
    c.m_txtButtonInSide = {&first, &second};
    // Colours and sprites pair with their elements by index: blue belongs to the first text, and
    // index 1 has no on colour.
    c.m_colTextButtonColorOn = {blue};  // none for the second text
    c.m_imgButtonInSide = {&icon};
    c.m_sprButtonImageOn = {iconOn};
    c.m_sprButtonImageOff = {iconOff};
  });
  EXPECT_EQ(b.m_colTextButtonColorOff, (std::vector<Color>{red, green})) << "taken from the texts when the button woke";

  Press();
  EXPECT_EQ(first.color(), blue);
  EXPECT_EQ(second.color(), green) << "no on colour: its off colour";
  EXPECT_EQ(icon.sprite(), iconOn);
  EXPECT_EQ(icon.rectTransform().sizeDelta, Vec2(40, 30)) << "native size";
  Release();
  EXPECT_EQ(first.color(), red);
  EXPECT_EQ(icon.sprite(), iconOff);
  b.SetSelect(true);
  EXPECT_EQ(first.color(), blue);
  EXPECT_EQ(second.color(), green) << "the missing entry is left alone";
  EXPECT_EQ(icon.sprite(), iconOn);

  // An array shorter than its elements on the off side too.
  b.m_colTextButtonColorOff = {red};
  // White differs from the green that was captured earlier, so an untouched second text can be
  // told from one reset to its old off colour. With one off colour left, index 0 turns red and
  // index 1 stays white.
  second.SetColor(Color::White());
  b.SetSelect(false);
  EXPECT_EQ(first.color(), red);
  EXPECT_EQ(second.color(), Color::White());
}

TEST_F(ButtonFixture, OutlinesSwitchWithTheirOwnColours) {
  Text& label = test::MakeRect(image.gameObject(), "Label", {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  Outline& outline = label.gameObject().AddComponent<Outline>();
  const Color dark(0, 0, 0, 0.5f), light(1, 1, 1, 1);
  outline.SetEffectColor(dark);
  ButtonController& b = Make([&](ButtonController& c) {
    // The null outline has to be tolerated and still takes a slot in the captured off colours. The
    // list gets two entries, which keeps later indexes in line with their outlines.
    c.m_outLButtonInSide = {&outline, nullptr};
    c.m_colOutLButtonColorOn = {light, light};
  });
  EXPECT_EQ(b.m_colOutLButtonColorOff.size(), 2u);
  Press();
  EXPECT_EQ(outline.effectColor(), light);
  Release();
  EXPECT_EQ(outline.effectColor(), dark);
}

TEST_F(ButtonFixture, LockColoursAndTheLabelOfTheSelectedLook) {
  Text& label = test::MakeRect(image.gameObject(), "Label", {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  ButtonController& b = Make([&](ButtonController& c) {
    c.buttonText = &label;
    c.SprBtnOnTextColor = Color(1, 0.5f, 0, 1);
  });
  b.SetBaseColor(Color(0.2f, 0.3f, 0.4f, 1));
  // The second argument selects the colours used. Unlocking with false leaves the base colour on
  // the image, while unlocking with true turns it white even though a base colour is set.
  b.SetLock(false, false);
  EXPECT_EQ(image.color(), Color(0.2f, 0.3f, 0.4f, 1)) << "the base colour, not white";
  b.SetLock(true, true);
  EXPECT_EQ(image.color(), Color(0.5f, 0.5f, 0.5f, 1));
  b.SetLock(false, true);
  EXPECT_EQ(image.color(), Color::White());
  const Color before = label.color();
  b.SetSelect(false);
  EXPECT_EQ(label.color(), before) << "no off colour set: the label keeps its own";
  b.SetSelect(true);
  EXPECT_EQ(label.color(), Color(1, 0.5f, 0, 1));
}

TEST_F(ButtonFixture, TheHoverMaskIsMadeFromItsTemplateAndShowsOnEnter) {
  // The template must be registered before the button wakes. The mask may take some frames to
  // arrive, so the test waits for it instead of reading it straight after Make.
  ButtonController::RegisterMaskTemplate(ObjectTemplateLibrary::Of(engine));
  engine.scenes().active().CreateObject("CommonWork").AddComponent<CommonWork>();
  // Gives the mask a sibling to be placed above. The child lies at the centre, where Press aims,
  // so its raycast target is off to keep it out of the hit test.
  test::MakeImage(image.gameObject(), "Child", {0, 0}, {10, 10}).raycastTarget = false;
  ButtonController& b = Make([](ButtonController& c) { c.m_vec2OverScale = {1.1f, 1.2f}; });
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return static_cast<bool>(b.m_objButtonMask); }, 10));
  GameObject& mask = *b.m_objButtonMask;
  EXPECT_EQ(mask.name(), "ButtonMask");
  EXPECT_EQ(mask.parent(), &image.gameObject());
  // childCount includes the mask itself, so the last sibling index is one less than the count.
  EXPECT_EQ(mask.GetSiblingIndex(), static_cast<int>(image.gameObject().childCount()) - 1) << "drawn on top";
  EXPECT_EQ(mask.transform().localScale, Vec3(1.1f, 1.2f, 1));

  input.Press(0, Centre());  // the pointer enters with the press
  engine.Step(kFrame);
  EXPECT_TRUE(b.GetEnter());
  EXPECT_TRUE(mask.activeSelf());
  EXPECT_EQ(mask.GetComponent<Image>()->sprite(), normal);
  EXPECT_EQ(RectTransform::Find(mask)->sizeDelta, Vec2(300, 120));
  MoveOff();
  EXPECT_FALSE(mask.activeSelf());
  EXPECT_FALSE(b.GetEnter());
  Release();
}

TEST_F(ButtonFixture, AMissingMaskTemplateIsAskedForOnce) {
  engine.scenes().active().CreateObject("CommonWork").AddComponent<CommonWork>();
  // Capturing has to start before Make, since the message may be logged while the button wakes.
  LogCapture log;
  Make();
  // Half a second is about 30 frames, so a request repeated in each frame would push the count far
  // above 1.
  engine.StepSeconds(0.5);
  int missing = 0;
  // The comparison adds 0 or 1, so a line counts once however often it contains the name.
  for (const auto& line : log.Lines()) missing += line.text.find("ButtonMask") != std::string::npos;
  EXPECT_EQ(missing, 1);
  EXPECT_FALSE(button->m_objButtonMask);
}

TEST_F(ButtonFixture, IgnoreTouchLetsTouchesThroughToWhatLiesBelow) {
  int below = 0;
  image.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++below; });
  // Created after the button on the same canvas and larger than it, so the cover lies over the
  // tapped point. Without IgnoreTouch it would stand between the tap and the button.
  Image& cover = test::MakeImage(canvas.gameObject(), "Cover", {0, 0}, {600, 600});
  int covered = 0;
  cover.gameObject().AddComponent<IgnoreTouch>().onClick.AddListener([&] { ++covered; });
  engine.Step(kFrame);
  input.Tap("Button");
  engine.StepSeconds(0.1);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(covered, 0);
}

TEST(AppTouch, TakesEveryRoleButThePotentialDragAndKeepsTheSelectFlag) {
  Engine engine;
  AppTouch& touch = engine.scenes().active().CreateObject("T").AddComponent<AppTouch>();
  const HandlerRoles roles = touch.handledRoles();
  int count = 0;
  // The loop bound relies on Cancel being the last role. Sixteen of the roles visited are taken,
  // and the potential drag is not among them.
  for (int r = 0; r <= static_cast<int>(HandlerRole::Cancel); ++r) count += roles.Has(static_cast<HandlerRole>(r));
  EXPECT_EQ(count, 16);
  EXPECT_FALSE(roles.Has(HandlerRole::InitializePotentialDrag));
  BaseEventData e;
  touch.OnUpdateSelected(e);
  EXPECT_TRUE(touch._UpdateSelected);
  touch.OnSelect(e);
  EXPECT_FALSE(touch._UpdateSelected);
}

}  // namespace
}  // namespace nk
