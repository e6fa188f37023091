// Driver commands that touch the screen and type, through the same input layer as a
// finger: what covers a widget takes the touch.
#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"

namespace nk {

namespace {

// The rounding is for the printed line alone; the input layer gets the point unrounded.
std::string Where(Vec2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

// The object is read only for a valid hit, so a press that met nothing can be printed without a
// check by the caller.
std::string HitName(const RaycastResult& hit) { return hit.isValid() ? hit.gameObject->name() : "nothing"; }

// X Y [ID] as a screen point and a pointer id (0 unless given).
bool ParsePoint(const HeadlessDriver::Args& args, std::size_t at, Vec2& point, int& id) {
  // The point and the id are written only once every argument has passed, so a false return leaves
  // the caller's values alone. With at = 0, "100 200" gives the point (100, 200) and pointer 0,
  // while "100 200 2" gives the same point and pointer 2.
  double x = 0, y = 0, pointer = 0;
  if (args.size() < at + 2 || !ParseNumber(args[at], x) || !ParseNumber(args[at + 1], y)) return false;
  // An id must be whole and not negative: 1.5 fails because its floor is 1, and -1 fails the sign
  // test. Without this, the cast below would quietly turn 1.5 into pointer 1.
  if (args.size() > at + 2 && (!ParseNumber(args[at + 2], pointer) || pointer < 0 || pointer != std::floor(pointer)))
    return false;
  point = Vec2(static_cast<float>(x), static_cast<float>(y));
  id = static_cast<int>(pointer);
  return true;
}

}  // namespace

// The commands share one shape: check the arguments, hand the event to the InputSystem, run frames
// so that the scene reacts, then print the result where there is one to tell. The lambdas capture
// nothing; what lasts between commands lives in the engine. A drag is therefore written as press,
// move and release with the same id.
void RegisterInputCommands(HeadlessDriver& driver) {
  driver.AddCommand("tap", "tap NAME: taps the named object at its centre (press, then release a frame later)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (args.empty()) return d.Fail("tap: give an object name");
                      InputSystem& input = InputSystem::Of(d.app().engine());
                      // The returned target carries the object, the point and the pointer id used.
                      // Without an object the command fails before any frame runs.
                      const TapTarget target = input.Tap(args[0]);
                      if (!target.object) return d.Fail("tap: no active object named '" + args[0] + "'");
                      // One frame is for the press and one for the release. The hit is read
                      // afterwards, by the pointer id that the tap itself reports.
                      d.StepFrames(2);
                      const RaycastResult hit = input.module().LastPressHit(target.pointerId);
                      GameObject* got = hit.gameObject.get();
                      // A child counts as the target, since a touch on a button may meet the label
                      // inside it. A parent or an unrelated object on top counts as a cover.
                      const bool reached = got && (got == target.object || got->IsChildOf(*target.object));
                      // A covered tap is reported but does not fail the command; when the press
                      // met nothing the line ends in "covered by nothing".
                      d.out() << fmt::format("tap {} at {}: {}{}\n", args[0], Where(target.position),
                                             reached ? "hit " : "covered by ", HitName(hit));
                    });
  driver.AddCommand("press", "press X Y [ID]: puts pointer ID (0) down at a screen point (X from the left, Y from the bottom: a "
                    "screenshot's row R is Y = height - R) and runs a frame",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      Vec2 p;
                      int id = 0;
                      if (!ParsePoint(args, 0, p, id)) return d.Fail("press: give X Y and maybe a pointer id");
                      InputSystem& input = InputSystem::Of(d.app().engine());
                      // Nothing here lifts the pointer: that is left to a later release command,
                      // so moves can come in between.
                      input.Press(id, p);
                      d.StepFrames(1);
                      // Read after the frame, so that the press has been handled before its hit is
                      // printed.
                      d.out() << fmt::format("press {} at {}: {}\n", id, Where(p),
                                             HitName(input.module().LastPressHit(id)));
                    });
  driver.AddCommand("move", "move X Y [ID]: moves pointer ID (0) to a screen point (Y from the bottom, as press) and runs a frame",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      Vec2 p;
                      int id = 0;
                      if (!ParsePoint(args, 0, p, id)) return d.Fail("move: give X Y and maybe a pointer id");
                      InputSystem::Of(d.app().engine()).Move(id, p);
                      d.StepFrames(1);
                    });
  driver.AddCommand("release", "release [ID]: lifts pointer ID (0) and runs a frame",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      double id = 0;
                      // The same rule as for the id of a press, but here the id is the first
                      // argument and may be left out, which lifts pointer 0.
                      if (!args.empty() && (!ParseNumber(args[0], id) || id < 0 || id != std::floor(id)))
                        return d.Fail("release: the pointer id must be a whole number");
                      InputSystem::Of(d.app().engine()).Release(static_cast<int>(id));
                      d.StepFrames(1);
                    });
  driver.AddCommand("slider", "slider NAME VALUE: moves the shown slider NAME to VALUE; its listeners hear it as during a drag",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      double value = 0;
                      if (args.size() != 2 || !ParseNumber(args[1], value)) return d.Fail("slider: give a name and a value");
                      GameObject* object = d.app().engine().scenes().Find(args[0]);
                      // An inactive object, or one without a Slider, ends in the same failure as
                      // an unknown name.
                      Slider* slider = object && object->activeInHierarchy() ? object->GetComponent<Slider>() : nullptr;
                      if (!slider) return d.Fail("slider: no shown slider named '" + args[0] + "'");
                      // This sets the value directly, without a pointer, so unlike a tap it works
                      // even when something covers the slider.
                      slider->SetValue(static_cast<float>(value));
                      d.StepFrames(1);
                      // Prints the value read back from the slider after the frame, not the number
                      // that was asked for.
                      d.out() << fmt::format("{} {}\n", args[0], slider->value());
                    });
  driver.AddCommand("type", "type TEXT: types into the input field that has the focus (tap it first)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (args.empty()) return d.Fail("type: give the text");
                      Engine& engine = d.app().engine();
                      InputField* field = InputField::Focused(engine);
                      if (!field) return d.Fail("type: no input field has the focus");
                      // Typing and the frame after it run scene code that may destroy the field,
                      // so it is held by a Ref that can be tested afterwards instead of by the raw
                      // pointer.
                      const Ref<InputField> ref(field);
                      // Only the first argument is typed.
                      InputSystem::Of(engine).Type(args[0]);
                      d.StepFrames(1);
                      // A field that went away during the frame is no failure; there is just no
                      // text left to print.
                      if (!ref) return;
                      d.out() << fmt::format("{}: {}\n", ref->gameObject().name(), ref->DescribeText());
                    });
  driver.AddCommand("enter", "enter: presses Return in the input field that has the focus (it submits) and runs a frame",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      Engine& engine = d.app().engine();
                      // Submit names no field, so the focus is checked first to give the script a
                      // clear failure.
                      if (!InputField::Focused(engine)) return d.Fail("enter: no input field has the focus");
                      InputSystem::Of(engine).Submit();
                      d.StepFrames(1);
                    });
}

}  // namespace nk
