/*
 * Drives whole engines by hand, one Step per frame, and compares the order of what happened with
 * an expected trace. Tracer components write their hooks as "name.Hook" strings into a vector
 * shared with systems, tasks and timers, so a single list shows how they interleave. Waking
 * happens inside the call that causes it, starts and updates happen inside Step, and destruction
 * and scene changes wait for the end of a Step. The scene tests build on a fixture with two
 * registered scenes, and the last ones cover owner-bound callbacks, events and hierarchy marks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace nk {
namespace {

// Records its hooks into a shared trace.
class Tracer : public Cloneable<Tracer> {
 public:
  // With an empty id the notes use the object's name. A copy keeps the id of its original, which
  // is how the cloning test recognises it.
  explicit Tracer(std::vector<std::string>* trace, std::string id = "") : trace_(trace), id_(std::move(id)) {}
  std::function<void(Tracer&)> onUpdate;
  Ref<GameObject> link;

  // Runs on the copy during Instantiate. A link to an object inside the copied subtree is swapped
  // for that object's copy, and a link to anything else is left as it is.
  void RemapReferences(const CloneMap& map) override { map.Remap(link); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the callback runs, so whatever the callback causes stands behind this entry in
    // the trace.
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { trace_->push_back((id_.empty() ? name() : id_) + "." + hook); }
  std::vector<std::string>* trace_;
  std::string id_;
};

using Trace = std::vector<std::string>;

TEST(GameObject, HooksRunInEngineOrder) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  GameObject& a = engine.scenes().active().CreateObject("a");
  a.AddComponent<Tracer>(&trace);
  // Both hooks have run by the time AddComponent returns, because the object is active in the
  // active scene. Start waits for the next Step.
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable"}));
  engine.Step(0.1);
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
  trace.clear();
  a.SetActive(false);
  a.SetActive(true);
  engine.Step(0.1);
  // Switching off and on repeats OnDisable and OnEnable at once, but Awake and Start belong to the
  // first activation and do not come again.
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "a.OnEnable", "a.Update"}));
  trace.clear();
  a.Destroy();
  EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
  engine.Step(0.1);
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "a.OnDestroy"})) << "a destroyed object no longer updates";
}

TEST(GameObject, InactiveObjectWakesOnlyWhenActivated) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  GameObject& parent = engine.scenes().active().CreateObject("parent");
  // Switched off before the child exists, so the component is added under an inactive ancestor and
  // its Awake is put off.
  parent.SetActive(false);
  GameObject& child = parent.AddChild("child");
  child.AddComponent<Tracer>(&trace);
  EXPECT_TRUE(trace.empty());
  // activeSelf is the child's own flag, which the parent does not touch, while activeInHierarchy
  // also needs every ancestor to be active.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(trace, (Trace{"child.Awake", "child.OnEnable"}));
  auto* tracer = child.GetComponent<Tracer>();
  // Disabled after waking but before the first Step, so Start is still due. OnDisable staying last
  // in the trace shows that neither Start nor Update followed.
  tracer->SetEnabled(false);
  engine.Step(0.1);
  EXPECT_EQ(trace.back(), "child.OnDisable") << "a disabled component neither starts nor updates";
}

TEST(Loop, WorkAddedDuringUpdatesRunsNextFrame) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  GameObject& a = engine.scenes().active().CreateObject("a");
  auto& tracer = a.AddComponent<Tracer>(&trace);
  bool spawned = false;
  tracer.onUpdate = [&](Tracer& self) {
    // Without this guard a would add another b in each later frame, and the second trace would
    // hold more wake hooks.
    if (spawned) return;
    spawned = true;
    self.gameObject().AddChild("b").AddComponent<Tracer>(&trace);
  };
  engine.Step(0.1);
  // b wakes inside a's update, yet its Start and Update are missing from this frame.
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable"}));
  trace.clear();
  engine.Step(0.1);
  // b.Start comes ahead of a.Update although a is older: pending starts run before the frame's
  // updates.
  EXPECT_EQ(trace, (Trace{"b.Start", "a.Update", "b.Update"}));
}

TEST(Loop, RemovalDuringUpdatesIsSweptAtTheEnd) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  auto& scene = engine.scenes().active();
  // a is created first and so updates first, which leaves b's update still to come when a destroys
  // it.
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  auto& ta = a.AddComponent<Tracer>(&trace);
  b.AddComponent<Tracer>(&trace);
  Ref<GameObject> bRef(&b);
  engine.Step(0.1);
  trace.clear();
  ta.onUpdate = [&](Tracer&) {
    if (bRef) bRef->Destroy();
  };
  engine.Step(0.1);
  // b was marked during a's update: it is skipped from then on and swept at the end.
  EXPECT_EQ(trace, (Trace{"a.Update", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(bRef) << "a reference reads null once the object is swept";
  EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST(Loop, PhasesRunInTheFixedOrder) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  struct Probe : System {
    Trace* trace;
    const char* name;
    Probe(Trace* t, const char* n) : trace(t), name(n) {}
    void Step(Engine&) override { trace->push_back(name); }
  };
  Probe input(&trace, "input"), tweens(&trace, "tweens"), layout(&trace, "layout"), animators(&trace, "animators");
  // Registered in a different order than expected in the trace, so the result can come from the
  // phase alone and not from the order of the calls.
  engine.loop().AddSystem(Phase::Layout, &layout);
  engine.loop().AddSystem(Phase::Input, &input);
  engine.loop().AddSystem(Phase::Animators, &animators);
  engine.loop().AddSystem(Phase::Tweens, &tweens);
  GameObject& a = engine.scenes().active().CreateObject("a");
  auto& tracer = a.AddComponent<Tracer>(&trace, "update");
  // This step gets the component's Start out of the way, so the traced frame holds one entry for
  // each kind of work.
  engine.Step(0.1);
  trace.clear();
  engine.Post([&] { trace.push_back("posted"); });
  // The body runs up to NextFrame inside this call, which leaves the push for the task phase of
  // the next Step.
  tracer.StartTask([](Trace* t) -> Task<void> {
    co_await NextFrame();
    t->push_back("task");
  }(&trace));
  // With both numbers zero the timer fires in the very next Step. The connection is kept in a
  // variable because a handler ends together with its connection.
  Connection timer = engine.timers().Add(0, 0, TimeKind::Scaled, [&] { trace.push_back("timer"); });
  // Destroying the object here does not cancel its task in the same frame: "task" still appears,
  // and the object's last hooks close the trace.
  tracer.onUpdate = [&](Tracer& self) { self.gameObject().Destroy(); };
  engine.Step(0.1);
  EXPECT_EQ(trace, (Trace{"input", "posted", "update.Update", "task", "timer", "tweens", "animators", "layout",
                          "update.OnDisable", "update.OnDestroy"}));
  // The loop was handed plain pointers to local probes, and locals declared after the engine die
  // before it, so they are taken out while they still exist.
  engine.loop().RemoveSystem(&layout);
  engine.loop().RemoveSystem(&input);
  engine.loop().RemoveSystem(&animators);
  engine.loop().RemoveSystem(&tweens);
}

TEST(Loop, PostIsSafeFromOtherThreads) {
  Engine engine;
  std::atomic<int> sum{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) engine.Post([&] { sum += 1; });
    });
  // Joining first means that all 4 * 100 posts are queued before the Step, and one Step has to run
  // every one of them.
  for (auto& t : threads) t.join();
  engine.Step(0.1);
  EXPECT_EQ(sum, 400);
}

TEST(GameObject, FindTakesTheFirstMatchDepthFirst) {
  Engine engine;
  auto& scene = engine.scenes().active();
  GameObject& first = scene.CreateObject("root1");
  // Two levels down but under the first root, so it is met before the root of the same name that
  // follows.
  GameObject& deep = first.AddChild("group").AddChild("Target");
  GameObject& second = scene.CreateObject("Target");
  EXPECT_EQ(scene.Find("Target"), &deep) << "depth-first over roots in order";
  deep.SetActive(false);
  EXPECT_EQ(scene.Find("Target"), &second) << "inactive objects are skipped by default";
  EXPECT_EQ(scene.Find("Target", Inactive::Include), &deep);
  // The path starts at the children of first and does not name first itself.
  EXPECT_EQ(first.Find("group/Target"), &deep) << "paths find inactive children";
  EXPECT_EQ(first.Find("group/None"), nullptr);
  EXPECT_EQ(engine.scenes().Find("Target"), &second);
}

TEST(GameObject, FindByTypeHonoursInactive) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  auto& scene = engine.scenes().active();
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  // Added to an inactive object, this component has not woken, but a search that includes inactive
  // objects still has to find it.
  hidden.AddComponent<Tracer>(&trace, "h");
  EXPECT_EQ(scene.FindObjectOfType<Tracer>(), nullptr);
  EXPECT_NE(scene.FindObjectOfType<Tracer>(Inactive::Include), nullptr);
  scene.CreateObject("shown").AddComponent<Tracer>(&trace, "s");
  EXPECT_EQ(scene.FindObjectsOfType<Tracer>().size(), 1u);
  EXPECT_EQ(scene.FindObjectsOfType<Tracer>(Inactive::Include).size(), 2u);
}

TEST(GameObject, SiblingOrderAndReparenting) {
  Engine engine;
  auto& scene = engine.scenes().active();
  GameObject& p = scene.CreateObject("p");
  GameObject& a = p.AddChild("a");
  GameObject& b = p.AddChild("b");
  GameObject& c = p.AddChild("c");
  c.SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0).name(), "c");
  // The order went from a, b, c to c, a, b.
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  b.SetSiblingIndex(0);
  // Moving b to index 0 pushes the others back: b, c, a.
  EXPECT_EQ(p.GetChild(0).name(), "b");
  GameObject& q = scene.CreateObject("q");
  q.SetActive(false);
  a.SetParent(&q);
  EXPECT_EQ(a.parent(), &q);
  EXPECT_FALSE(a.activeInHierarchy()) << "moving under an inactive parent deactivates";
  // A null parent makes a a root of its scene again, placed behind the existing roots p and q. Its
  // own flag was true all along, so it is active at once.
  a.SetParent(nullptr);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_EQ(scene.Roots().back(), &a);
}

TEST(GameObject, InstantiateCopiesTheSubtreeAndRemapsReferences) {
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
  auto& scene = engine.scenes().active();
  GameObject& original = scene.CreateObject("item");
  GameObject& label = original.AddChild("label");
  // Switched off before its component is added, so neither this label nor its copy wakes, and no
  // "label" entry reaches the trace.
  label.SetActive(false);
  auto& tracer = original.AddComponent<Tracer>(&trace, "orig");
  tracer.link = &label;
  GameObject& outside = scene.CreateObject("outside");
  label.AddComponent<Tracer>(&trace, "label").link = &outside;
  // Drops what the original noted when it woke, so the entries checked at the end come from the
  // copy.
  trace.clear();

  // The new parent is active, so the copy wakes during this call, after its links were remapped.
  GameObject& copy = GameObject::Instantiate(original, &outside);
  EXPECT_EQ(copy.parent(), &outside);
  ASSERT_EQ(copy.childCount(), 1u);
  EXPECT_FALSE(copy.GetChild(0).activeSelf());
  auto* copied = copy.GetComponent<Tracer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->link.get(), &copy.GetChild(0)) << "a link inside the original points into the copy";
  EXPECT_EQ(copy.GetChild(0).GetComponent<Tracer>()->link.get(), &outside) << "a link outside stays";
  EXPECT_EQ(trace, (Trace{"orig.Awake", "orig.OnEnable"})) << "the copy wakes once its references are set";
}

// Scenes: built at once, activated at the end of the frame that allows it.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // Registering only stores the builder. It runs when a load asks for the scene, and the
    // captured fixture is still there then.
    engine.scenes().Register("One", [this](Scene& s) { s.CreateObject("one").AddComponent<Tracer>(&trace); });
    engine.scenes().Register("Two", [this](Scene& s) { s.CreateObject("two").AddComponent<Tracer>(&trace); });
  }
  Trace trace;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
};

TEST_F(SceneTest, LoadWithHeldActivation) {
  auto load = engine.scenes().LoadAsync("One");
  ASSERT_TRUE(load);
  // Has to be set before the next Step, whose end would otherwise make the scene live.
  load->allowSceneActivation = false;
  EXPECT_TRUE(trace.empty()) << "objects of a scene not yet active do not wake";
  EXPECT_EQ(load->scene().Find("one", Inactive::Include)->name(), "one");
  for (int i = 0; i < 3; ++i) engine.Step(0.1);
  EXPECT_FALSE(load->isDone());
  // Progress stands at 0.9 for as long as the scene is built but not allowed in, and isDone stays
  // false.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  load->allowSceneActivation = true;
  engine.Step(0.1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(engine.scenes().active().name(), "One");
  // Activation comes at the end of the frame, so the new object has woken but has not started or
  // updated yet.
  EXPECT_EQ(trace, (Trace{"one.Awake", "one.OnEnable"}));
}

TEST_F(SceneTest, AHeldSceneGoesLiveAtTheEndOfTheFrameInWhichItsLastHoldIsLetGo) {
  auto load = engine.scenes().LoadAsync("One");
  // A hold lasts as long as its returned handle, and each call gives a separate one. Permission is
  // left as it was here, so the holds alone delay the scene.
  std::shared_ptr<void> first = load->scene().HoldActivation();
  std::shared_ptr<void> second = load->scene().HoldActivation();
  EXPECT_TRUE(load->scene().activationHeld());
  engine.Step(0.1);
  first.reset();
  engine.Step(0.1);
  EXPECT_FALSE(load->isDone()) << "allowed, but still held by the second";
  EXPECT_TRUE(trace.empty());
  second.reset();
  EXPECT_FALSE(load->scene().activationHeld());
  engine.Step(0.1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(trace, (Trace{"one.Awake", "one.OnEnable"}));
}

// A scene built in parts: the first with the load, the rest over the following frames while
// it waits (none in the frame that loads it), in order, the rest before it goes live, and a
// part in a live scene at once.
TEST_F(SceneTest, PartsBuiltLaterRunInOrderOverTheFramesAndAllBeforeTheSceneGoesLive) {
  std::vector<std::string> built;
  std::shared_ptr<void> hold;
  engine.scenes().Register("Parts", [&](Scene& s) {
    s.CreateObject("first");
    for (const char* name : {"a", "b", "c"})
      s.BuildLater([&s, &built, name] {
        s.CreateObject(name);
        built.push_back(name);
      });
    // A part that adds a part, and one that holds the scene as a picture being decoded would.
    s.BuildLater([&s, &built, &hold] {
      built.push_back("d");
      hold = s.HoldActivation();
      // Queued while d is running, so e lands behind it and still has to be built before the scene
      // can go live.
      s.BuildLater([&built] { built.push_back("e"); });
    });
  });
  std::shared_ptr<SceneLoad> load;
  // Loaded inside a frame, as a tap would.
  Connection loading = engine.timers().EveryFrame([&] {
    // The timer fires in every frame, and this check keeps it from loading the scene again.
    if (load) return;
    load = engine.scenes().LoadAsync("Parts");
    load->allowSceneActivation = false;
  });
  engine.Step(0.1);
  ASSERT_TRUE(load);
  EXPECT_TRUE(built.empty()) << "the frame that loads it builds no later part";
  engine.Step(0.1);
  ASSERT_FALSE(built.empty()) << "at least one part a frame";
  EXPECT_EQ(built.front(), "a");
  // How many parts fit into a frame is not fixed, so the test steps until none is pending, with a
  // limit of 10 that ends the loop if parts never finish.
  for (int i = 0; i < 10 && load->scene().buildPending(); ++i) engine.Step(0.1);
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_FALSE(load->isDone()) << "not allowed yet";

  load->allowSceneActivation = true;
  engine.Step(0.1);
  EXPECT_FALSE(load->isDone()) << "held by a part";
  // The hold taken by part d was the last thing in the way, so the next Step finishes the load.
  hold.reset();
  engine.Step(0.1);
  ASSERT_TRUE(load->isDone());
  EXPECT_TRUE(engine.scenes().active().Find("c"));

  engine.scenes().active().BuildLater([&built] { built.push_back("live"); });
  EXPECT_EQ(built.back(), "live") << "a live scene builds at once";
}

// A scene allowed to go live at once (Load) builds every part first, in that same frame.
TEST_F(SceneTest, ASceneLoadedAtOnceBuildsEveryPartBeforeItGoesLiveThatFrame) {
  int parts = 0;
  engine.scenes().Register("Parts", [&](Scene& s) {
    for (int i = 0; i < 50; ++i)
      s.BuildLater([&s, &parts, i] {
        s.CreateObject("part" + std::to_string(i));
        ++parts;
      });
  });
  engine.scenes().Load("Parts");
  // A single Step has to build all 50 parts, unlike the held scene above, which spreads its parts
  // over several frames.
  engine.Step(0.1);
  EXPECT_EQ(parts, 50);
  EXPECT_EQ(engine.scenes().active().name(), "Parts");
  EXPECT_TRUE(engine.scenes().active().Find("part49"));
}

// A change abandoned while parts wait (the engine ends) runs none of them.
TEST_F(SceneTest, PartsOfASceneThatNeverGoesLiveNeverRun) {
  // Declared outside the block so that a part run during the engine's destruction could still
  // record it.
  bool ran = false;
  {
    Engine ending;
    ending.scenes().Register("Parts", [&](Scene& s) { s.BuildLater([&ran] { ran = true; }); });
    auto load = ending.scenes().LoadAsync("Parts");
    load->allowSceneActivation = false;
  }
  EXPECT_FALSE(ran);
}

TEST_F(SceneTest, ChangeDestroysTheOldSceneButNotSurvivors) {
  engine.scenes().Load("One");
  engine.Step(0.1);
  GameObject& keeper = engine.scenes().active().CreateObject("keeper");
  keeper.AddComponent<Tracer>(&trace);
  keeper.DontDestroyOnLoad();
  Ref<GameObject> one(engine.scenes().active().Find("one"));
  // Gets the Start of both objects over with, so the trace of the scene change begins with plain
  // updates.
  engine.Step(0.1);
  trace.clear();
  engine.scenes().Load("Two");
  // The old scene still gets its full update in this frame, and the swap follows at its end.
  engine.Step(0.1);
  EXPECT_FALSE(one);
  EXPECT_EQ(engine.scenes().Find("keeper"), &keeper);
  EXPECT_EQ(&keeper.scene(), &engine.scenes().persistent());
  // The old scene ends before the new one wakes; the survivor just goes on.
  EXPECT_EQ(trace, (Trace{"one.Update", "keeper.Update", "one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"}));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  LogCapture log;
  EXPECT_EQ(engine.scenes().LoadAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere"));
}

// A callback that answers with a value runs its owner's answer while the owner lives and
// gives the fallback once it died, without touching what it captured.
TEST(WhileAlive, AnAnswerComesFromTheOwnerWhileItLivesThenFromTheFallback) {
  auto owner = std::make_unique<LifeTracked>();
  int asked = 0;
  auto claims = WhileAlive(
      owner.get(),
      [&asked](int code) {
        ++asked;
        return code != 7;
      },
      /*otherwise=*/true);
  EXPECT_FALSE(claims(7));
  EXPECT_TRUE(claims(8));
  owner.reset();
  // The owner would have answered false for 7, so true can only be the fallback. The counter stays
  // at 2 because the callback was not entered.
  EXPECT_TRUE(claims(7));
  EXPECT_EQ(asked, 2);
}

TEST(Event, HandlersEndWithTheirConnection) {
  Event<int> event;
  int sum = 0;
  Connection a = event.Connect([&](int v) { sum += v; });
  {
    Connection b = event.Connect([&](int v) { sum += 10 * v; });
    // This adds 1 + 10 = 11. The second connection ends with its block, so the next call adds just
    // 1 and gives 12.
    event.Invoke(1);
  }
  event.Invoke(1);
  EXPECT_EQ(sum, 12);
  Connection self;
  // Declared first and assigned afterwards because the handler captures its own connection by
  // reference. It still uses its captures after disconnecting, so the event must keep a running
  // handler intact until it returns.
  self = event.Connect([&](int) { self.Disconnect(); ++sum; });
  // With 0 the first handler adds nothing, so the sum shows how often the self-disconnecting one
  // ran: once in two calls.
  event.Invoke(0);
  event.Invoke(0);
  EXPECT_EQ(sum, 13) << "a handler may disconnect itself while the event fires";
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

// Moves its object to the persistent scene as it wakes, as singletons do.
class Survivor final : public Component {
 protected:
  void Awake() override { gameObject().DontDestroyOnLoad(); }
};

TEST_F(SceneTest, AnObjectLeavingDuringActivationDoesNotHideItsSiblings) {
  engine.scenes().Register("Three", [this](Scene& s) {
    // Created first, so it leaves the list of roots while activation is still walking it. A walk
    // by plain index would then step over the next root.
    s.CreateObject("survivor").AddComponent<Survivor>();
    s.CreateObject("next").AddComponent<Tracer>(&trace);
  });
  engine.scenes().Load("Three");
  engine.Step(0.1);
  EXPECT_EQ(trace, (Trace{"next.Awake", "next.OnEnable"}));
  EXPECT_NE(engine.scenes().persistent().Find("survivor"), nullptr);
}

TEST(Hierarchy, AChangeMovesItsOwnHierarchysMarkOnlyAndBothOnAMove) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& a = scene.CreateObject("a");
  GameObject& aChild = a.AddChild("child");
  GameObject& b = scene.CreateObject("b");
  EXPECT_EQ(&aChild.HierarchyTop(), &a);
  EXPECT_EQ(&b.HierarchyTop(), &b);
  const std::uint64_t aAt = a.hierarchyChangedAt(), bAt = b.hierarchyChangedAt();
  // A change two levels down raises the mark of the whole hierarchy, and the child reports the
  // same value as its top.
  aChild.AddChild("grandchild").SetActive(false);
  EXPECT_GT(aChild.hierarchyChangedAt(), aAt);
  EXPECT_EQ(aChild.hierarchyChangedAt(), a.hierarchyChangedAt());
  EXPECT_EQ(b.hierarchyChangedAt(), bAt);
  const std::uint64_t before = a.hierarchyChangedAt();
  // The mark of a is read again just before this, since the earlier change had already raised it
  // above its first value.
  aChild.SetParent(&b);
  EXPECT_GT(a.hierarchyChangedAt(), before) << "the hierarchy it left";
  EXPECT_GT(b.hierarchyChangedAt(), bAt) << "the one it joined";
  EXPECT_EQ(&aChild.HierarchyTop(), &b);
}

}  // namespace
}  // namespace nk
