// Driver commands of the home model (the home scene's MenuModelController): create it for a
// character and costume, place it at a point, play a motion, set an expression, the cheek,
// wear or remove an accessory, change the costume's colour, lip sync a voice, tap it.
#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "characters/MenuModelController.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetAccessories.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Affine2.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelMouthController.h"

namespace nk {
namespace {

// Real seconds, not engine time. When they run out the wait just stops, and the command then
// judges success by whether a model exists.
constexpr double kCreateSeconds = 20;

// Null means the failure has already been reported, so a caller only has to return.
MenuModelController* Controller(HeadlessDriver& d) {
  MenuModelController* c = MenuModelController::InScene(d.app().engine());
  if (!c) d.Fail("model: no home model here (goto Home first)");
  return c;
}

// Takes whole numbers only: for "2.5" the cast gives 2, which differs from 2.5, so the text is
// refused. On failure the reason is reported here and value keeps what it held.
bool Integer(HeadlessDriver& d, const std::string& text, int& value) {
  double number = 0;
  if (!ParseNumber(text, number) || number != static_cast<int>(number)) {
    d.Fail("model: '" + text + "' is not a whole number");
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

// Runs frames until the task ends (at most kCreateSeconds of real time).
void Await(HeadlessDriver& d, const TaskHandle& task) {
  // The steady clock keeps the limit right even if the system's time is changed meanwhile. Each
  // turn runs one engine frame, which moves the task on, then gives up a millisecond of real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kCreateSeconds);
  while (!task.done() && std::chrono::steady_clock::now() < deadline) {
    d.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Works with or without a model: the image's position is printed either way, and a component the
// model lacks shows as a fallback (expression -1, mouth 0.00).
void PrintState(HeadlessDriver& d, MenuModelController& c) {
  GameObject* model = c.model();
  const RectTransform* image = c.modelImage() ? RectTransform::Find(*c.modelImage()) : nullptr;
  const Vec2 at = image ? image->anchoredPosition : Vec2{};
  if (!model) {
    d.out() << fmt::format("model: none (image at {:.0f}, {:.0f})\n", at.x, at.y);
    return;
  }
  const auto* motion = model->GetComponent<MotionManager>();
  const auto* expression = model->GetComponent<ModelExpressionController>();
  const auto* accessories = model->GetComponent<SetAccessories>();
  const auto* mouth = model->GetComponent<ModelMouthController>();
  d.out() << fmt::format("model: {} point {} image at {:.0f}, {:.0f}\n", model->name(), NameOf(c.movePoint), at.x, at.y);
  d.out() << fmt::format("  {}\n", motion ? motion->Describe() : "no motions");
  d.out() << fmt::format("  expression {}  mouth {:.2f}  {}\n", expression ? expression->currentExpressionIndex : -1,
                         mouth ? mouth->mouthOpening : 0.0f, accessories ? accessories->Describe() : "");
}

// args[0] is the verb, so the character is args[1] and the costume args[2]. Without a costume, the
// one in the user status is used. The "colour" verb calls this too, with a list it builds in the
// same shape.
void Create(HeadlessDriver& d, MenuModelController& c, const HeadlessDriver::Args& args) {
  int id = 0, clothes = 0;
  if (args.size() < 2 || !Integer(d, args[1], id)) return d.Fail("model create: give the character (1 to 5) and a costume");
  UserStatusManager& status = UserStatusManager::Of(d.app().engine());
  if (args.size() > 2) {
    if (!Integer(d, args[2], clothes)) return;
    status.character_clothes = clothes;
  }
  // The choice is kept in the user status, where "colour" later reads the character from.
  status.character_id = id;
  const std::string name = MenuModelController::GetModelName(d.app().engine(), id, status.character_clothes);
  if (name.empty()) return d.Fail(fmt::format("model create: no model for character {}", id));
  Await(d, c.StartTask(c.ChangeModel(name), "model create"));
  // The wait can end because the task finished or because time ran out, and a finished task may
  // still have made nothing, so the model itself is what is checked.
  if (!c.IsModel()) return d.Fail("model create: " + name + " could not be created (see the log)");
  d.out() << fmt::format("model: {} created\n", name);
}

// Without SECONDS the move is given 0 seconds. Both the name and the duration are checked before
// the controller is touched, so a bad word moves nothing.
void Point(HeadlessDriver& d, MenuModelController& c, const HeadlessDriver::Args& args) {
  MovePoint point = MovePoint::Home;
  if (args.size() < 2 || !MovePointNamed(args[1], point))
    return d.Fail("model point: name a point (Home, MenuCenter, MenuLeft, MenuLeftDown, MenuOutLeft, MenuOutLeftDown, "
                  "AlarmCallDialog, Memory)");
  double seconds = 0;
  if (args.size() > 2 && (!ParseNumber(args[2], seconds) || seconds < 0)) return d.Fail("model point: seconds >= 0");
  // The state print takes the point's name from this field, so it is set along with the move.
  c.movePoint = point;
  c.ModelMove(static_cast<float>(seconds), point);
  d.out() << fmt::format("model: to {} ({:.0f}, {:.0f}) in {} s\n", NameOf(point), c.point().x, c.point().y, seconds);
}

// The screen point at which a tap reaches the middle of the model's raycastable part
// tagged tag, through the main camera (whatever point the image stands at).
bool TapPoint(HeadlessDriver& d, MenuModelController& c, const std::string& tag, Vec2& at) {
  Engine& engine = d.app().engine();
  auto* model = c.model() ? c.model()->GetComponent<LayeredModel>() : nullptr;
  const Camera* camera = Camera::Main(engine);
  if (!model || !camera) return false;
  // The first match in the model's drawable order wins. Parts that are not raycastable are passed
  // over even when their tag fits.
  for (ModelDrawable* drawable : model->drawables()) {
    if (!drawable || !drawable->raycastable() || drawable->tag() != tag) continue;
    // The bounds are in the model's own space, so their centre goes through the model's world
    // transform before the camera can turn it into a screen point at the current screen size.
    const Vec2 world = Affine2::World(model->gameObject()).Apply(drawable->bounds().center());
    at = camera->WorldToScreenPoint(Vec3(world.x, world.y - 60, 0), Screen::Of(engine).size());
    return true;
  }
  return false;
}

void Tap(HeadlessDriver& d, MenuModelController& c, const HeadlessDriver::Args& args) {
  Vec2 at;
  double x = 0, y = 0;
  // Two numbers are a screen point: "tap 100 200" presses at (100, 200). Anything else, such as
  // "tap Head", has args[1] looked up as a tag, and the command fails if no such part is found.
  if (args.size() >= 3 && ParseNumber(args[1], x) && ParseNumber(args[2], y)) {
    at = {static_cast<float>(x), static_cast<float>(y)};
  } else if (args.size() < 2 || !TapPoint(d, c, args[1], at)) {
    return d.Fail("model tap: give a tag of the model (Head, Body) or a screen point X Y");
  }
  std::vector<std::string> tags;
  // Collects the parts the controller reports while the tap runs. The lambda refers to the local
  // tags, so listen is declared after it and is destroyed before it.
  Connection listen = c.tapped.Connect([&tags](const std::string& tag) { tags.push_back(tag); });
  InputSystem& input = InputSystem::Of(d.app().engine());
  const int finger = input.FreePointerId();
  input.Press(finger, at);
  // The press gets a frame of its own before the release, so that the two arrive as separate
  // steps. Two more frames then run before the reported tags are read.
  d.StepFrames(1);
  input.Release(finger);
  d.StepFrames(2);
  d.out() << fmt::format("model tap at {:.0f}, {:.0f}: {}\n", at.x, at.y, tags.empty() ? "no part" : tags.front());
}

void LipSync(HeadlessDriver& d, MenuModelController& c, const HeadlessDriver::Args& args) {
  SoundManager* sound = SoundManager::InScene(d.app().engine());
  if (args.size() < 2 || !sound) return d.Fail("model lipsync: name a voice (vo_01_1007)");
  // The voice is started first because SetLipSync is given no name. Unlike "create", the task is
  // not awaited: it goes on in the frames that later commands run.
  sound->PlayVoice(args[1]);
  c.StartTask(c.SetLipSync(), "model lipsync");
  d.out() << fmt::format("model: lip sync with {}\n", args[1]);
}

}  // namespace

void RegisterModelCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "model",
      "model [create ID [COSTUME] | point NAME [SECONDS] | motion N [loop] | expression N | cheek 0|1 | "
      "accessory TYPE ID | remove TYPE | colour COSTUME | lipsync VOICE | tap Head|Body|X Y | destroy]: the home "
      "model; alone, prints its state",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        MenuModelController* c = Controller(d);
        if (!c) return;
        const std::string verb = args.empty() ? "" : args[0];
        // Filled by Integer inside the conditions below, so each branch reads only numbers that
        // its own condition has parsed.
        int a = 0, b = 0;
        if (verb.empty()) return PrintState(d, *c);
        if (verb == "create") return Create(d, *c, args);
        if (verb == "point") return Point(d, *c, args);
        if (verb == "tap") return Tap(d, *c, args);
        if (verb == "lipsync") return LipSync(d, *c, args);
        if (verb == "destroy") {
          c->ModelDestroy();
          d.out() << "model: destroyed\n";
          return;
        }
        // The verbs above work without a model or check for themselves; those below act on the
        // model and need one.
        if (!c->IsModel()) return d.Fail("model " + verb + ": no model (model create ID COSTUME first)");
        // In this chain the argument count is tested before the arguments are read. A verb with
        // too few words therefore matches no branch and ends in the last else.
        if (verb == "motion" && args.size() >= 2 && Integer(d, args[1], a)) {
          // Set for every motion, before it is changed, so a loop asked for earlier does not carry
          // over to a motion given without "loop".
          c->SetAnimationLoop(args.size() > 2 && args[2] == "loop" ? 1 : 0);
          c->MotionChange(a);
          d.out() << fmt::format("model: motion {}\n", a);
        } else if (verb == "expression" && args.size() >= 2 && Integer(d, args[1], a)) {
          c->ModelExpressionChange(a);
          d.out() << fmt::format("model: expression {}\n", a);
        } else if (verb == "cheek" && args.size() >= 2 && Integer(d, args[1], a)) {
          c->SetCheekParameter(a);
          d.out() << fmt::format("model: cheek {}\n", a);
        } else if (verb == "accessory" && args.size() >= 3 && Integer(d, args[1], a) && Integer(d, args[2], b)) {
          // The slot comes first and the accessory second: "accessory 2 5" puts accessory 5 in
          // slot 2.
          c->AccesarySelect(a, b);
          d.out() << fmt::format("model: accessory {} in slot {}\n", b, a);
        } else if (verb == "remove" && args.size() >= 2 && Integer(d, args[1], a)) {
          c->RemoveAccessary(a);
          d.out() << fmt::format("model: slot {} taken off\n", a);
        } else if (verb == "colour" && args.size() >= 2) {
          const int id = UserStatusManager::Of(d.app().engine()).character_id;
          // A colour is another costume of the same character, so the model is created anew. With
          // character 3 and costume 2 the list is {"create", "3", "2"}, just as if it had been
          // typed.
          Create(d, *c, {"create", std::to_string(id), args[1]});
        } else {
          d.Fail("model: unknown or incomplete '" + verb + "' (help lists the forms)");
        }
      });
}

}  // namespace nk
