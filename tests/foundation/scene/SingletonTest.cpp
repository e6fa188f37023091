/*
 * Steps engines by hand to pin two rules of a scene singleton: a second Keeper in a scene takes
 * its whole object away with it, and each Engine has an instance of its own. Components append
 * "object.hook" strings to a Trace owned by the test, so one comparison checks which hooks ran and
 * in what order.
 */
#include "foundation/scene/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace nk {
namespace {

using Trace = std::vector<std::string>;

// Records its hooks, named after its object.
class Recorder : public Component {
 public:
  explicit Recorder(Trace* trace) : trace_(trace) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* hook) { trace_->push_back(gameObject().name() + "." + hook); }

 private:
  // Borrowed from the test, which declares its Trace before the Engine: locals are destroyed in
  // reverse order, so the trace outlives the components that write to it.
  Trace* trace_;
};

class Keeper final : public Singleton<Keeper> {
 public:
  explicit Keeper(Trace* trace) : trace_(trace) {}

 protected:
  void Awake() override {
    // False means that this Keeper is a copy. Returning at once keeps "copy.Keeper.Awake" out of
    // the trace.
    if (!RegisterInstance()) return;
    trace_->push_back(gameObject().name() + ".Keeper.Awake");
  }
  void Start() override { trace_->push_back(gameObject().name() + ".Keeper.Start"); }

 private:
  Trace* trace_;
};

TEST(Singleton, ACopyRemovesItsObjectAndRunsNoOtherHook) {
  Trace trace;
  Engine engine;
  Scene& scene = engine.scenes().active();
  Keeper& first = scene.CreateObject("first").AddComponent<Keeper>(&trace);
  engine.Step(0.1);
  // Drops the first Keeper's own lines, so that the final trace holds only what the copy's object
  // did.
  trace.clear();

  // A component woken before the copy removes its object keeps what ran; one after it
  // never wakes. Neither starts or updates, nor does the copy.
  GameObject& copy = scene.CreateObject("copy");
  // Inactive while it is built, so that nothing wakes until SetActive(true), by which time the
  // Keeper stands between two Recorders.
  copy.SetActive(false);
  copy.AddComponent<Recorder>(&trace);
  copy.AddComponent<Keeper>(&trace);
  GameObject& child = copy.AddChild("child");
  child.AddComponent<Recorder>(&trace);
  copy.AddComponent<Recorder>(&trace);
  copy.SetActive(true);
  engine.Step(0.1);
  engine.Step(0.1);
  EXPECT_EQ(trace, (Trace{"copy.Awake", "copy.OnEnable", "copy.OnDisable", "copy.OnDestroy"}));
  EXPECT_EQ(Keeper::InScene(engine), &first);
  EXPECT_EQ(scene.Find("copy", Inactive::Include), nullptr);
}

TEST(Singleton, EachEngineHasItsOwn) {
  Trace trace;
  Engine a, b;
  Keeper& inA = a.scenes().active().CreateObject("a").AddComponent<Keeper>(&trace);
  Keeper& inB = b.scenes().active().CreateObject("b").AddComponent<Keeper>(&trace);
  a.Step(0.1);
  b.Step(0.1);
  EXPECT_EQ(Keeper::InScene(a), &inA);
  EXPECT_EQ(Keeper::InScene(b), &inB) << "the second engine's instance is no copy of the first's";
  // Awake runs inside AddComponent and Start in the first Step, so both Awakes come before either
  // Start.
  EXPECT_EQ(trace, (Trace{"a.Keeper.Awake", "b.Keeper.Awake", "a.Keeper.Start", "b.Keeper.Start"}));
  inA.gameObject().Destroy();
  a.Step(0.1);
  EXPECT_EQ(Keeper::InScene(a), nullptr);
  EXPECT_EQ(Keeper::InScene(b), &inB);
}

}  // namespace
}  // namespace nk
