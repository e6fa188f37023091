/*
 * Checks the dialog manager's stack, layers, dim and waiting request, then the parameter maps that
 * dialogs read, and last the separate frame-counted popup. Probe dialogs write their lifecycle
 * steps into a shared trace, so a test can compare the exact order of initialise, open, close and
 * close end. An opened dialog moves from the idle layer to the front layer, a covered one goes to
 * the back layer, and a closed one returns to the idle layer once its animation ends. A request
 * for a dialog that is still animating waits in a single slot until a close ends.
 */
#include "ui/dialog/UIDialogManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/SceneKit.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "ui/dialog/UIDialogCloseButton.h"
#include "ui/dialog/UIInputBlock.h"

namespace nk {
namespace {

using Trace = std::vector<std::string>;

// Writes each operation into the trace; OnInitialize reads the text "text", and it and
// OnCloseComplete can run a hook, so a test can act from inside an opening or a close.
class ProbeDialog final : public UIDialog {
 public:
  // Keeps only the pointer, so the trace must outlive the dialog.
  explicit ProbeDialog(Trace* trace) : trace_(trace) {}
  std::function<void()> onInitializeHook;
  std::function<void()> onCloseCompleteHook;
  int initializeCount = 0;
  // Whether the object was active in each OnCloseComplete.
  std::vector<bool> activeAtCloseComplete;

 protected:
  void OnInitialize(const Params& param) override {
    // Read before anything is counted or noted: a value of the wrong type throws here, and the
    // failed opening leaves neither a count nor a trace entry.
    const auto text = GetParamValue<std::string>(param, "text");
    ++initializeCount;
    Note("OnInitialize(" + text + ")");
    // Runs after the count goes up, so a hook can tell from initializeCount which opening it is
    // in.
    if (onInitializeHook) onInitializeHook();
  }
  void OnOpenComplete() override { Note("OnOpenComplete"); }
  void OnClose() override { Note("OnClose"); }
  void OnCloseComplete() override {
    Note("OnCloseComplete");
    // Recorded before the hook runs, because the hook may reopen the dialog and make the object
    // active again.
    activeAtCloseComplete.push_back(gameObject().activeSelf());
    if (onCloseCompleteHook) onCloseCompleteHook();
  }

 private:
  // Entries read like "A.OnClose", so one trace can hold the steps of several dialogs.
  void Note(const std::string& what) { trace_->push_back(gameObject().name() + "." + what); }
  Trace* trace_;
};

// Exposes the protected parameter readers.
struct ParamReader final : UIDialog {
  using UIDialog::GetParamValue;
  using UIDialog::HasParam;
  using UIDialog::ReadArgs;
};

// Sample argument struct for the map conversion. Fields names each key with its member once, and
// that single list serves both writing a map from the struct and filling the struct from a map;
// Self is a template parameter so that const and mutable structs both fit.
struct SampleArgs {
  static constexpr std::string_view kText = "text";
  static constexpr std::string_view kCount = "count";
  static constexpr std::string_view kOnDone = "on_done";
  // The defaults differ from the "" and 0 that GetParamValue returns for an absent key, so a test
  // can tell a kept default from a value that was read.
  std::string text = "default";
  int count = -1;
  DialogCallback onDone;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field(kText, self.text);
    v.Field(kCount, self.count);
    v.Field(kOnDone, self.onDone);
  }
};

constexpr double kFrame = 1.0 / 60;

struct DialogFixture : ::testing::Test {
  // Declared before the engine so that it is destroyed after it; the dialogs in the engine's scene
  // hold a pointer to this trace.
  Trace trace;
  Engine engine;
  Scene& scene = engine.scenes().active();
  UIDialogManager& manager = kit::CreateDialogManager(scene);
  // These initialisers call Add, which uses the manager and the trace, so both must be declared
  // above them.
  ProbeDialog& a = Add("A");
  ProbeDialog& b = Add("B");
  ProbeDialog& c = Add("C");
  ProbeDialog& d = Add("D");

  ProbeDialog& Add(const std::string& name) { return kit::AddDialog<ProbeDialog>(manager, name, {600, 400}, &trace); }
  GameObject& Dim() { return manager.background->gameObject(); }
  float DimAlpha() { return manager.background->targetImage->color().a; }
  // Waits for the four probes and for the dim's fade, so that alpha checks after it see a settled
  // value. Callers assert the result, since running out of frames would leave the state half way.
  bool Idle(int frames = 120) {
    return testing::StepUntil(engine, [&] {
      for (auto* dialog : {&a, &b, &c, &d})
        if (dialog->IsAnimation()) return false;
      return !manager.background->fading();
    }, frames);
  }
  static Params Text(const std::string& text) { return MakeParams({{"text", text}}); }
  // Tells which layer a dialog is on by its parent object: dialogParent when idle, backParent when
  // covered, frontParent when in front.
  bool Under(const UIDialog& dialog, const Ref<GameObject>& layer) { return dialog.gameObject().parent() == layer.get(); }
};

TEST_F(DialogFixture, OpenAndCloseRunTheirStepsWithTheDimFadingOverHalfASecond) {
  EXPECT_FALSE(Dim().activeSelf());
  manager.Open("A", Text("hello"));
  // Open fills the dialog before it returns; no frame has been stepped yet.
  EXPECT_EQ(trace, (Trace{"A.OnInitialize(hello)"}));
  EXPECT_EQ(a.initializeParameter->at("text").type(), typeid(std::string));
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_TRUE(a.IsAnimation());
  EXPECT_TRUE(Under(a, manager.frontParent));
  EXPECT_EQ(a.gameObject().transform().localScale, Vec3(0, 0, 0)) << "the scale animation starts from nothing";
  EXPECT_EQ(manager.ActiveDialogCount(), 1);
  EXPECT_EQ(manager.FrontParentCount(), 1);
  EXPECT_TRUE(Dim().activeSelf()) << "the first opening turns the dim on";

  // 0.3 s of scale animation, then OnOpenComplete; the dim goes on for 0.5 s.
  float maxScale = 0;
  int frames = 0;
  // At 60 frames a second, 0.3 s is 18 frames. The cap of 60 keeps a stuck animation from looping
  // for ever.
  while (a.IsAnimation() && frames < 60) {
    engine.Step(kFrame);
    maxScale = std::max(maxScale, a.gameObject().transform().localScale.x);
    ++frames;
  }
  EXPECT_NEAR(frames, 18, 1);
  EXPECT_GT(maxScale, 1.0f) << "the back curve overshoots";
  EXPECT_EQ(a.gameObject().transform().localScale, Vec3::One());
  EXPECT_EQ(trace.back(), "A.OnOpenComplete");
  // 0.3 s into a fade of 0.5 s the alpha must be on its way but not yet at 0.5, so the two bounds
  // show that the dim runs on its own clock.
  EXPECT_GT(DimAlpha(), 0.2f);
  EXPECT_LT(DimAlpha(), 0.5f);
  // Brings the total to about 0.55 s, just past the end of the fade.
  engine.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(DimAlpha(), 0.5f);

  trace.clear();
  manager.Close();
  EXPECT_EQ(trace, (Trace{"A.OnClose"}));
  EXPECT_EQ(manager.ActiveDialogCount(), 0) << "the stack pops at once";
  EXPECT_EQ(manager.FrontParentCount(), 1) << "the closing dialog stays in front until its animation ends";
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !a.IsAnimation(); }, 30));
  EXPECT_EQ(trace, (Trace{"A.OnClose", "A.OnCloseComplete"}));
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_TRUE(Under(a, manager.dialogParent));
  EXPECT_EQ(manager.FrontParentCount(), 0);
  EXPECT_TRUE(Dim().activeSelf()) << "the dim fades off after the close";
  frames = 0;
  // Counting starts when the close animation has ended, and 0.5 s at 60 frames a second gives the
  // expected 30 frames. The dim therefore fades after the close, not alongside it.
  while (Dim().activeSelf() && frames < 60) {
    engine.Step(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(DimAlpha(), 0.0f);
}

TEST_F(DialogFixture, ACoveredDialogComesBackToTheFrontOnlyAfterTheCloseAbove) {
  manager.Open("A");
  EXPECT_EQ(manager.FrontDialog(), nullptr) << "not while it opens";
  ASSERT_TRUE(Idle());
  manager.Open("B");
  EXPECT_TRUE(Under(a, manager.backParent));
  EXPECT_TRUE(Under(b, manager.frontParent));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.FrontDialog(), &b);
  manager.Close();
  // Stops in the middle of B's close, where B is already off the stack but still holds the front
  // layer.
  engine.StepSeconds(0.15);
  EXPECT_TRUE(Under(a, manager.backParent)) << "A waits behind the dim while B closes";
  EXPECT_EQ(manager.FrontDialog(), nullptr) << "B still takes the touches as it closes";
  ASSERT_TRUE(Idle());
  // A moves forward only once B's close has ended, and only then does FrontDialog name it.
  EXPECT_TRUE(Under(a, manager.frontParent));
  EXPECT_EQ(manager.FrontDialog(), &a);
  EXPECT_TRUE(Under(b, manager.dialogParent));
  EXPECT_TRUE(Dim().activeSelf());
  EXPECT_FLOAT_EQ(DimAlpha(), 0.5f) << "the dim never flickered";
  manager.Close();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Dim().activeSelf());
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
}

TEST_F(DialogFixture, ADialogClosedByItselfLeavesTheOnesInFrontOfItOpen) {
  manager.Open("A");
  ASSERT_TRUE(Idle());
  manager.Open("B");
  ASSERT_TRUE(Idle());
  // A closes itself while B is in front of it: B stays, in front.
  EXPECT_TRUE(manager.Close(a));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_TRUE(Under(a, manager.dialogParent));
  EXPECT_TRUE(b.gameObject().activeSelf());
  EXPECT_TRUE(Under(b, manager.frontParent));
  EXPECT_EQ(manager.ActiveDialogs(), std::vector<UIDialog*>{&b});
  EXPECT_FLOAT_EQ(DimAlpha(), 0.5f);
  // A dialog that is not open closes nothing.
  EXPECT_FALSE(manager.Close(a));
  EXPECT_EQ(manager.ActiveDialogCount(), 1);
  EXPECT_TRUE(manager.Close(b));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_FALSE(Dim().activeSelf());
}

TEST_F(DialogFixture, OpeningADialogThatIsClosingWaitsForTheCloseAndKeepsTheDimOn) {
  manager.Open("A", Text("first"));
  ASSERT_TRUE(Idle());
  manager.Close();
  // A is no longer on the stack but still plays its close, so the request is parked instead of
  // run.
  manager.Open("A", Text("second"));
  manager.Open("A", Text("third"));  // replaces the waiting request
  EXPECT_TRUE(manager.HasPendingRequest());
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  // 90 frames are 1.5 s, enough for the close and the opening after it. The dim is checked on
  // every frame because a short drop between the two would not show in the end state.
  for (int i = 0; i < 90; ++i) {
    engine.Step(kFrame);
    ASSERT_TRUE(Dim().activeSelf()) << "frame " << i;
  }
  EXPECT_FALSE(manager.HasPendingRequest());
  // "second" never appears: there is one waiting slot and the latest request takes it.
  EXPECT_EQ(trace, (Trace{"A.OnInitialize(first)", "A.OnOpenComplete", "A.OnClose", "A.OnCloseComplete",
                          "A.OnInitialize(third)", "A.OnOpenComplete"}));
  EXPECT_EQ(manager.ActiveDialogCount(), 1);
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_TRUE(Under(a, manager.frontParent));
  EXPECT_FLOAT_EQ(DimAlpha(), 0.5f);
}

TEST_F(DialogFixture, ARequestParkedWhileTheWaitingOneRunsIsKeptForTheNextClose) {
  manager.Open("A");
  ASSERT_TRUE(Idle());
  manager.Close();
  manager.Open("A");  // waits for A's close
  // The delay staggers the two animations. D starts 0.1 s after A began to close, and its opening
  // of 0.3 s is still running when that close ends.
  engine.StepSeconds(0.1);
  manager.Open("D");  // opens at once and is still opening when A's close ends
  a.onInitializeHook = [&] {
    // Runs only in A's second opening, which is itself the waiting request. D is still animating
    // then, so this request has to be parked while the slot's former content is being run.
    if (a.initializeCount == 2) manager.Open("D", Text("again"));
  };
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return a.initializeCount == 2; }, 60));
  EXPECT_TRUE(manager.HasPendingRequest()) << "the request made inside the waiting one is not lost";
  ASSERT_TRUE(Idle());
  // D opened first and A came back above it, so the next Close takes A.
  EXPECT_EQ(manager.ActiveDialogCount(), 2);
  manager.Close();  // closes A; its end runs the kept request
  ASSERT_TRUE(Idle());
  EXPECT_EQ(d.initializeCount, 2);
  EXPECT_EQ(trace.back(), "D.OnOpenComplete");
  // D was already open when the kept request ran, so it was filled again and stays on the stack
  // once.
  EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&d}));
}

// A dialog reopened from the end of its own close finds that close finished: its close
// step ran first, with the object inactive, and nothing of the close touches it afterwards.
TEST_F(DialogFixture, ADialogReopenedFromItsCloseEndOpensCleanlyAfterItsCloseStep) {
  struct Case {
    const char* how;
    bool onStack;  // opened through the manager, so it is on the stack again
    std::function<void(DialogFixture&)> closeAndReopen;
  };
  // Three ways to start a new opening from the end of a close. All of them must leave the same
  // trace, whether or not the manager takes part.
  const Case cases[] = {
      {"the manager's waiting request", true,
       [](DialogFixture& f) {
         f.manager.Close();
         f.manager.Open("A", Text("again"));
       }},
      {"the dialog's own close step", true,
       [](DialogFixture& f) {
         f.a.onCloseCompleteHook = [&f] {
           f.a.onCloseCompleteHook = nullptr;
           f.manager.Open("A", Text("again"));
         };
         f.manager.Close();
       }},
      {"the callback of Hide, outside the manager", false,
       [](DialogFixture& f) {
         // Hide calls back at the end of the close, and the callback fills and shows the dialog
         // again without touching the stack or the dim.
         f.a.Hide([&f] {
           f.a.Initialize(Text("again"));
           f.a.Show();
         });
       }},
  };
  // The cases share dialog A, so each one ends with A closed again to give the next a clean start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.onStack) {
      manager.Open("A", Text("first"));
    } else {
      a.Initialize(Text("first"));
      a.Show();
    }
    ASSERT_TRUE(Idle());
    // Drops the entries of the first opening, so the comparison below covers just the close and
    // the reopening.
    trace.clear();
    a.activeAtCloseComplete.clear();
    c.closeAndReopen(*this);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(trace, (Trace{"A.OnClose", "A.OnCloseComplete", "A.OnInitialize(again)", "A.OnOpenComplete"}));
    // The single false says that the close step ran once, with the object inactive. Had the
    // closing dialog been switched off only after the callback, the reopened one would have
    // vanished with it.
    EXPECT_EQ(a.activeAtCloseComplete, std::vector<bool>{false}) << "the close step ran on the closed dialog";
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.IsClosing());
    EXPECT_EQ(a.gameObject().transform().localScale, Vec3::One());
    if (c.onStack) {
      EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&a}));
      // A late move to the idle layer, belonging to the finished close, would show up here.
      EXPECT_TRUE(Under(a, manager.frontParent)) << "not moved back to the idle layer";
      EXPECT_TRUE(Dim().activeSelf());
      EXPECT_FLOAT_EQ(DimAlpha(), 0.5f);
      manager.Close();
      ASSERT_TRUE(Idle());
      EXPECT_FALSE(Dim().activeSelf());
    } else {
      a.Hide();
      ASSERT_TRUE(Idle());
    }
    EXPECT_FALSE(a.gameObject().activeSelf());
  }
}

TEST_F(DialogFixture, CloseAllEmptiesTheStackAtOnceWhileTheAnimationsPlay) {
  manager.Open("A");
  manager.Open("B");
  manager.Open("C");
  ASSERT_TRUE(Idle());
  // C leaves the stack here, so the CloseAll below deals with A and B alone.
  manager.Close();
  manager.Open("C");  // waits for C's close
  ASSERT_TRUE(manager.HasPendingRequest());
  manager.CloseAll();
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_EQ(manager.FrontParentCount(), 1) << "only C, closing on its own, is still in front";
  for (auto* dialog : {&a, &b}) {
    // CloseAll moves the dialogs to the idle layer at once, unlike Close, which leaves a dialog in
    // front until its animation ends.
    EXPECT_TRUE(Under(*dialog, manager.dialogParent));
    EXPECT_TRUE(dialog->IsAnimation()) << "its close animation still plays";
    EXPECT_TRUE(dialog->gameObject().activeSelf());
  }
  EXPECT_FALSE(manager.HasPendingRequest()) << "CloseAll drops the waiting request";
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !a.IsAnimation() && !b.IsAnimation(); }, 30));
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  // C's own close ended after CloseAll and opened nothing.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  // A count of 1 means that the dropped request did not fill C again when its own close ended.
  EXPECT_EQ(c.initializeCount, 1);
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_FALSE(Dim().activeSelf());
}

TEST_F(DialogFixture, ARequestDroppedByCloseAllDoesNotOpenAtALaterClose) {
  manager.Open("A");
  manager.Open("A", Text("late"));  // A is still opening: the request waits
  ASSERT_TRUE(manager.HasPendingRequest());
  manager.CloseAll();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(manager.HasPendingRequest());

  manager.Open("B");
  ASSERT_TRUE(Idle());
  // The end of any close is the moment a waiting request would run, so a leftover one for A would
  // open here.
  manager.Close();  // an unrelated close
  ASSERT_TRUE(Idle());
  EXPECT_EQ(a.initializeCount, 1) << "the dropped request never ran";
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(Dim().activeSelf());
}

TEST_F(DialogFixture, OpeningAnOpenDialogFillsItAgainAndBringsItToTheTopWithoutADoubleEntry) {
  manager.Open("A", Text("1"));
  manager.Open("B");
  ASSERT_TRUE(Idle());
  // A is already on the stack below B. It is moved rather than added, so the order goes from A, B
  // to B, A.
  manager.Open("A", Text("2"));
  EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&b, &a}));
  EXPECT_TRUE(Under(a, manager.frontParent));
  EXPECT_TRUE(Under(b, manager.backParent));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(a.initializeCount, 2);
  // One Close must remove A completely; a second entry for it would still be listed below.
  manager.Close();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&b}));
  EXPECT_TRUE(Under(b, manager.frontParent));
  manager.Close();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_FALSE(Dim().activeSelf()) << "no dim is left over nothing";

  // The only open dialog opened again keeps its dim and closes with one close.
  manager.Open("C");
  ASSERT_TRUE(Idle());
  // Reopening the only dialog must neither add an entry nor start a fade that ends with the dim
  // off.
  manager.Open("C");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.ActiveDialogCount(), 1);
  manager.Close();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Dim().activeSelf());
}

TEST_F(DialogFixture, BadRequestsAreLoggedAndChangeNothing) {
  LogCapture log;
  manager.Close();
  EXPECT_TRUE(log.Contains("no dialog is open"));
  manager.Open("Nowhere");
  EXPECT_TRUE(log.Contains("Not found dialog name of Nowhere"));
  EXPECT_FALSE(Dim().activeSelf());

  manager.Open("A");
  ASSERT_TRUE(Idle());
  // The number 5 under "text" makes the probe's string read throw while it is being initialised.
  // The manager turns that into a log line, and A must stay in front as if nothing had been asked.
  manager.Open("B", MakeParams({{"text", 5}}));
  EXPECT_TRUE(log.Contains("Dialog B not opened: Specified cast is not valid"));
  EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&a}));
  EXPECT_TRUE(Under(a, manager.frontParent));
  EXPECT_FALSE(b.gameObject().activeSelf());
  manager.Close();
  ASSERT_TRUE(Idle());
  // The same bad request with an empty stack: this would have been the opening that turns the dim
  // on.
  manager.Open("B", MakeParams({{"text", 5}}));
  EXPECT_FALSE(Dim().activeSelf()) << "a failed first opening leaves the dim off";
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
}

TEST_F(DialogFixture, EveryOpeningPlaysTheDialogSoundAndAFailedOneNone) {
  // The null device records each start, so sounds can be counted without real output.
  auto& device = AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>());
  scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  auto starts = [&] {
    return std::count_if(device.starts().begin(), device.starts().end(),
                         [](const AudioStart& s) { return s.clip == "SE_008"; });
  };
  manager.Open("A");
  manager.Open("B");
  ASSERT_TRUE(Idle());
  manager.Open("A");  // brought to the top: opened again
  // 1.5 is not a string, so this opening fails and must add no sound.
  manager.Open("C", MakeParams({{"text", 1.5}}));
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return starts() >= 3; }, 60));
  // Expected are three starts: A, B and A again. The extra half second gives a wrong fourth one
  // time to appear before the exact count is checked.
  engine.StepSeconds(0.5);
  EXPECT_EQ(starts(), 3);
}

TEST(UIDialogParams, GetParamValueForValuesReferencesAndWrongTypes) {
  const std::function<void()> callback = [] {};
  const auto record = std::make_shared<std::vector<int>>(3, 7);
  // Covers the kinds of value a map can hold: numbers of two widths, a string, a string literal, a
  // null, a callback and a shared pointer.
  const Params p = MakeParams({{"int", 42},
                               {"long", std::int64_t{1} << 40},
                               {"text", std::string("もじ")},
                               {"literal", "lit"},
                               {"null", nullptr},
                               {"callback", callback},
                               {"record", record}});
  EXPECT_EQ(ParamReader::GetParamValue<int>(p, "int"), 42);
  EXPECT_EQ(ParamReader::GetParamValue<std::int64_t>(p, "long"), std::int64_t{1} << 40);
  // An absent key and a null map both give the type's empty value instead of an error, which is
  // what lets a dialog be opened without parameters.
  EXPECT_EQ(ParamReader::GetParamValue<int>(p, "absent"), 0);
  EXPECT_EQ(ParamReader::GetParamValue<int>(nullptr, "int"), 0);
  EXPECT_EQ(ParamReader::GetParamValue<std::string>(p, "text"), "もじ");
  // A literal is readable as std::string, so openers need not wrap it themselves.
  EXPECT_EQ(ParamReader::GetParamValue<std::string>(p, "literal"), "lit");
  EXPECT_EQ(ParamReader::GetParamValue<std::string>(p, "absent"), "");
  EXPECT_EQ(ParamReader::GetParamValue<std::string>(p, "null"), "");
  EXPECT_EQ(ParamReader::GetParamValue<std::string>(nullptr, "text"), "");
  EXPECT_TRUE(ParamReader::GetParamValue<std::function<void()>>(p, "callback"));
  EXPECT_FALSE(ParamReader::GetParamValue<std::function<void()>>(p, "null"));
  // Compares pointers, so the map hands back the same shared object and not a copy of the vector.
  EXPECT_EQ(ParamReader::GetParamValue<std::shared_ptr<std::vector<int>>>(p, "record"), record);
  EXPECT_EQ(ParamReader::GetParamValue<std::shared_ptr<std::vector<int>>>(p, "absent"), nullptr);

  EXPECT_THROW(ParamReader::GetParamValue<std::string>(p, "int"), InvalidCastError);
  // The stored value is 2 to the power of 40, which a 32-bit int cannot hold; the read throws
  // instead of cutting it down.
  EXPECT_THROW(ParamReader::GetParamValue<int>(p, "long"), InvalidCastError) << "no silent narrowing";
  EXPECT_THROW(ParamReader::GetParamValue<std::function<void(bool)>>(p, "callback"), InvalidCastError);
  // EXPECT_THROW cannot look into the exception, so a plain try block checks that it names the key
  // and the type actually held.
  try {
    ParamReader::GetParamValue<std::string>(p, "int");
  } catch (const InvalidCastError& e) {
    EXPECT_EQ(e.key(), "int");
    EXPECT_NE(std::string(e.what()).find("holds int"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(ParamReader::HasParam<std::string>(p, "literal"));
  // HasParam answers for the key and the type together, and a mismatch is false where
  // GetParamValue would throw.
  EXPECT_FALSE(ParamReader::HasParam<std::string>(p, "int"));
  EXPECT_FALSE(ParamReader::HasParam<int>(nullptr, "int"));
}

TEST(UIDialogParams, ReadArgsReadsEveryFieldByItsKeyAndTakesOrSkipsAWrongOne) {
  int done = 0;
  const Params written = ToParams(SampleArgs{.text = "もじ", .count = 3, .onDone = [&] { ++done; }});
  EXPECT_EQ(written->size(), 3u);
  const SampleArgs back = ParamReader::ReadArgs<SampleArgs>(written);
  EXPECT_EQ(back.text, "もじ");
  EXPECT_EQ(back.count, 3);
  // Calling the callback that came back shows that it survived the trip through the map in working
  // order.
  back.onDone();
  EXPECT_EQ(done, 1);

  // What the map lacks keeps the struct's default; a null value reads as none.
  for (const Params& lacking : {Params(), MakeParams({}), MakeParams({{"on_done", nullptr}})}) {
    const SampleArgs none = ParamReader::ReadArgs<SampleArgs>(lacking);
    EXPECT_EQ(none.text, "default");
    EXPECT_EQ(none.count, -1);
    EXPECT_FALSE(none.onDone);
  }
  // Null and absent differ here: a missing key keeps "default", while a null value overwrites it
  // with an empty string.
  EXPECT_EQ(ParamReader::ReadArgs<SampleArgs>(MakeParams({{"text", nullptr}})).text, "");

  const Params wrong = MakeParams({{"text", 5}, {"count", 2}});
  EXPECT_THROW(ParamReader::ReadArgs<SampleArgs>(wrong), InvalidCastError);
  // Skip passes over the bad "text" and goes on to read "count", so one wrong entry does not cost
  // the others.
  const SampleArgs skipped = ParamReader::ReadArgs<SampleArgs>(wrong, ParamMismatch::Skip);
  EXPECT_EQ(skipped.text, "default") << "a value of another type is skipped";
  EXPECT_EQ(skipped.count, 2);
}

TEST_F(DialogFixture, TheCloseButtonClosesTheTopDialogAndTheBlockerSwallowsTouches) {
  // The button is a child of B, so it can be tapped only while B is shown, yet it closes whatever
  // is on top of the stack.
  RectTransform& rect = RectTransform::CreateChild(b.gameObject(), "CloseB");
  rect.sizeDelta = {200, 100};
  rect.gameObject().AddComponent<Image>();
  rect.gameObject().AddComponent<UIDialogCloseButton>();
  manager.Open("A");
  manager.Open("B");
  ASSERT_TRUE(Idle());
  ASSERT_NE(InputSystem::Of(engine).Tap("CloseB").object, nullptr);
  // A few frames are enough because the stack pops when the close starts, not when its animation
  // ends.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return manager.ActiveDialogCount() == 1; }, 5));
  EXPECT_EQ(manager.ActiveDialogs(), (std::vector<UIDialog*>{&a}));

  // B may still be closing at this point. The request then waits and runs at the end of that
  // close, and Idle steps through both.
  manager.Open("B");
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(UIInputBlock::IsActive(engine));
  UIInputBlock::SetActive(engine, true);
  EXPECT_TRUE(UIInputBlock::IsActive(engine));
  // The result is not asserted, since the tap is expected to land on something other than the
  // button; the unchanged stack is the proof.
  InputSystem::Of(engine).Tap("CloseB");
  engine.StepSeconds(0.2);
  EXPECT_EQ(manager.ActiveDialogCount(), 2) << "the blocker took the tap";
}

}  // namespace
}  // namespace nk

#include "foundation/common/CommonWork.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "ui/dialog/DialogManager.h"

namespace nk {
namespace {

// Builds a popup from a root with a Filter and a Base child. Both children exist before the
// DialogManager component is added, and the tests watch it through the filter's alpha and the
// scale of Base.
struct PopupFixture : ::testing::Test {
  Engine engine;
  GameObject& root = engine.scenes().active().CreateObject("OptionDialog");
  GameObject& filter = root.AddChild("Filter");
  Image& filterImage = filter.AddComponent<Image>();
  GameObject& window = root.AddChild("Base");
  DialogManager& popup = root.AddComponent<DialogManager>();

  // Steps first and reads afterwards, so entry 0 is the scale after the first frame and not the
  // one before it.
  std::vector<float> Scales(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      engine.Step(kFrame);
      out.push_back(window.transform().localScale.x);
    }
    return out;
  }
};

TEST_F(PopupFixture, OpensAndClosesByFrameCountsOnTheStepCurves) {
  EXPECT_FALSE(root.activeSelf()) << "it starts hidden and closed";
  EXPECT_TRUE(popup.IsClose());
  popup.Open(4);
  EXPECT_TRUE(root.activeSelf());
  // Only x and y grow from 0; z stays at 1 throughout.
  EXPECT_EQ(window.transform().localScale, Vec3(0, 0, 1));
  const auto opening = Scales(5);
  // Four steps shrink in the ratio 4, 3, 2, 1 out of 10, giving 0.4, 0.7, 0.9 and 1. The first
  // frame still shows 0, so an opening of 4 takes five frames.
  const std::vector<float> decelerating{0, 0.4f, 0.7f, 0.9f, 1};
  for (std::size_t i = 0; i < opening.size(); ++i) EXPECT_FLOAT_EQ(opening[i], decelerating[i]) << i;
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_FLOAT_EQ(filterImage.color().a, 0.5f);

  popup.Close(4, true);
  // The reference turns false once the object is destroyed, which makes it possible to ask about
  // the root after it is gone.
  const Ref<GameObject> alive(&root);
  const auto closing = Scales(4);
  // The opening's steps in reverse order: the scale loses 0.1, 0.2 and 0.3, and the last 0.4 goes
  // in the fifth frame.
  const std::vector<float> accelerating{1, 0.9f, 0.7f, 0.4f};
  for (std::size_t i = 0; i < closing.size(); ++i) EXPECT_NEAR(closing[i], accelerating[i], 1e-6) << i;
  // The alpha starts at 0.5 and loses 0.125 in each of the four frames.
  EXPECT_NEAR(filterImage.color().a, 0, 1e-6) << "the filter fell by an eighth a frame";
  engine.Step(kFrame);  // the last step closes it
  EXPECT_FALSE(alive) << "closed with destroy, it is gone";
}

TEST_F(PopupFixture, ZeroFramesOpenAndCloseAtOnceAndAStillFilterIsDarkAtOnce) {
  popup.Open(0);
  EXPECT_TRUE(popup.IsOpen());
  // With zero frames the full scale is there at once, before any frame is stepped.
  EXPECT_EQ(window.transform().localScale, Vec3(1, 1, 1));
  popup.Close(0);
  EXPECT_TRUE(popup.IsClose());
  // The closed state is set at once, but the scale is checked after one more frame.
  engine.Step(kFrame);
  EXPECT_EQ(window.transform().localScale, Vec3(0, 0, 1)) << "no step curve of zero steps";
  // Close was called without the destroy flag, so the popup is kept and can be opened again below.
  EXPECT_FALSE(root.destroyed());

  // The alpha is the darkness to reach, and false switches the fade off, so the filter is at 0.8
  // as soon as Open returns although the window takes 8 frames.
  popup.SetFilterAlpha(0.8f, false);
  popup.Open(8);
  EXPECT_FLOAT_EQ(filterImage.color().a, 0.8f);
  Scales(3);
  EXPECT_FLOAT_EQ(filterImage.color().a, 0.8f) << "the filter does not fade";
}

TEST(PopupCamera, APopupWithACanvasIsDrawnByTheMainCameraWhenTheSceneHasOne) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  // Without a "MainCamera" the canvas stays as it was.
  GameObject& lone = scene.CreateObject("LonePopup");
  // The canvas is added before the DialogManager, because the camera is looked up when that
  // component is added; no frame is stepped in this test.
  auto& loneCanvas = lone.AddComponent<Canvas>();
  lone.AddComponent<DialogManager>();
  EXPECT_EQ(loneCanvas.worldCamera.get(), nullptr);

  auto& main = scene.CreateObject("MainCamera").AddComponent<Camera>();
  auto& ssa = scene.CreateObject("SSACamera").AddComponent<Camera>();
  GameObject& popup = scene.CreateObject("OptionDialog");
  auto& canvas = popup.AddComponent<Canvas>();
  popup.AddComponent<DialogManager>();
  EXPECT_EQ(canvas.worldCamera.get(), &main);
  // The canvas knows its camera, yet it has no separate target, since the main camera draws
  // straight to the screen.
  EXPECT_EQ(canvas.targetCamera(), nullptr) << "the main camera draws on the screen";

  CommonWork::SetSSACamera(popup);
  EXPECT_EQ(canvas.worldCamera.get(), &ssa);
  // An inactive camera object is not found, as a search by name finds active objects only.
  main.gameObject().SetActive(false);
  CommonWork::SetMainCamera(popup);
  // A failed search leaves the earlier camera in place instead of clearing it.
  EXPECT_EQ(canvas.worldCamera.get(), &ssa);
}

}  // namespace
}  // namespace nk
