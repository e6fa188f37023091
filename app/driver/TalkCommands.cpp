// Driver commands of the talk box: play a talk of the home voice table (talk KEY) or a
// script given on the line (talk-text), and print what the box shows and does until it
// waits for a tap or ends (or for a number of seconds); "frames" prints every frame.
// `tap TalkTapArea` turns the page and talk-wait runs on; talk-auto sets the one-page
// automatic turn.
#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <set>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Utf16.h"
#include "scenario/talk/AdvTalkManager.h"

namespace nk {
namespace {

// Passes every call on to the model and keeps a line of it for the driver to print.
class ReportingTalkModel final : public TalkModel {
 public:
  ReportingTalkModel(std::unique_ptr<TalkModel> inner, std::vector<std::string>& lines)
      : inner_(std::move(inner)), lines_(lines) {}
  void SetLipSync() override { Call("SetLipSync", [](TalkModel& m) { m.SetLipSync(); }); }
  void MotionChange(int n) override { Call(fmt::format("MotionChange({})", n), [n](TalkModel& m) { m.MotionChange(n); }); }
  void ModelExpressionChange(int n) override {
    Call(fmt::format("ModelExpressionChange({})", n), [n](TalkModel& m) { m.ModelExpressionChange(n); });
  }
  // Set every frame while the last split voice plays: reported when it changes.
  void SetAnimationLoop(int n) override {
    if (n != loop_) lines_.push_back(fmt::format("SetAnimationLoop({})", n));
    loop_ = n;
    if (inner_) inner_->SetAnimationLoop(n);
  }
  void SetEndMotion(int n) override { Call(fmt::format("SetEndMotion({})", n), [n](TalkModel& m) { m.SetEndMotion(n); }); }
  void SetSplitVoicePlay(int n) override {
    Call(fmt::format("SetSplitVoicePlay({})", n), [n](TalkModel& m) { m.SetSplitVoicePlay(n); });
  }
  // Called every frame while a split voice plays: not reported.
  void SetSplitEndMotion() override {
    if (inner_) inner_->SetSplitEndMotion();
  }
  void StartEndMotion() override { Call("StartEndMotion", [](TalkModel& m) { m.StartEndMotion(); }); }
  // Set every frame while a blush is queued: reported when it changes.
  void SetCheekParameter(int n) override {
    if (n != cheek_) lines_.push_back(fmt::format("SetCheekParameter({})", n));
    cheek_ = n;
    if (inner_) inner_->SetCheekParameter(n);
  }

  std::unique_ptr<TalkModel> Take() { return std::move(inner_); }

 private:
  template <class F>
  void Call(std::string line, F forward) {
    lines_.push_back(std::move(line));
    if (inner_) forward(*inner_);
  }

  std::unique_ptr<TalkModel> inner_;
  std::vector<std::string>& lines_;
  int cheek_ = 0;
  int loop_ = 0;
};

// What the talk box shows, to print what changed from one frame to the next.
struct TalkView {
  std::string phase;
  std::string name;
  std::u16string message;
  int shown = 0;
  int length = 0;
  bool waitIcon = false;
  int windowSet = 0;
  std::set<std::string> sounds;

  bool operator==(const TalkView&) const = default;
};


TalkView Look(Engine& engine, AdvInstant& instant) {
  TalkView view;
  view.phase = instant.PhaseName();
  if (AdvNameText* name = instant.nameText(); name && instant._nameWindow && instant._nameWindow->activeInHierarchy())
    view.name = name->GetText();
  if (AdvMsgText* text = instant.msgText()) {
    view.message = text->GetText();
    view.shown = text->shownLength();
    view.length = text->length();
  }
  view.waitIcon = instant.waitIcon() && instant.waitIcon()->gameObject().activeInHierarchy();
  view.windowSet = instant.windowSetInUse();
  view.sounds = PlayingSoundNames(engine);
  return view;
}

std::string Quoted(std::u16string_view text) {
  std::string out;
  for (char c : Utf16ToUtf8(text)) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return "\"" + out + "\"";
}

// One talk being watched: its model calls and whether its callback ran.
struct TalkRun {
  std::vector<std::string> modelCalls;
  bool ended = true;
  TalkView last;
};

// The talk the driver watches, one per engine.
struct TalkWatcher : PerEngine<TalkWatcher> {
  explicit TalkWatcher(Engine& /*engine*/) {}
  TalkRun run;
};

AdvTalkManager* TalkBox(HeadlessDriver& d) {
  AdvTalkManager* box = d.app().engine().scenes().FindObjectOfType<AdvTalkManager>(Inactive::Include);
  if (!box || !box->advInstant) d.Fail("talk: this scene has no talk box (the home scene has one: goto Home)");
  return box ? (box->advInstant ? box : nullptr) : nullptr;
}

// Prints what changed in this frame: sounds that started, model calls, the page, the name,
// the typing and the wait icon.
void PrintChanges(HeadlessDriver& d, AdvInstant& instant, TalkRun& run, bool everyFrame) {
  Engine& engine = d.app().engine();
  const TalkView now = Look(engine, instant);
  const TalkView& before = run.last;
  std::vector<std::string> what;
  if (now.phase != before.phase) what.push_back(now.phase);
  for (const std::string& sound : now.sounds)
    if (!before.sounds.count(sound)) what.push_back(sound + " starts");
  for (const std::string& call : run.modelCalls) what.push_back("model " + call);
  run.modelCalls.clear();
  if (now.windowSet != before.windowSet) what.push_back(fmt::format("window set {}", now.windowSet));
  if (now.message != before.message && !now.message.empty())
    what.push_back(fmt::format("page {}{}", now.name.empty() ? "" : now.name + ": ", Quoted(now.message)));
  if (everyFrame || now.shown != before.shown) {
    if (now.length > 0 && (everyFrame || now.shown == now.length || before.length == 0))
      what.push_back(fmt::format("shows {} ({}/{})", Quoted(std::u16string_view(now.message).substr(0, now.shown)),
                                 now.shown, now.length));
  }
  if (now.waitIcon && !before.waitIcon) what.push_back("waits for a tap (wait icon)");
  if (!what.empty() || everyFrame) {
    std::string line;
    for (const std::string& part : what) line += (line.empty() ? "" : "; ") + part;
    d.out() << fmt::format("  {:8.3f}s {}\n", engine.time().time, line);
  }
  run.last = now;
}

// How a talk command runs: every frame printed or only the changes, and for how long at
// most (60 s of the talk's time unless a number of seconds is given).
struct RunOptions {
  bool everyFrame = false;
  double seconds = 60;
  bool limited = false;
};

// The words after the command's own: "frames" and a number of seconds, in any order.
bool ParseRunOptions(HeadlessDriver& d, const HeadlessDriver::Args& args, std::size_t from, RunOptions& options) {
  for (std::size_t i = from; i < args.size(); ++i) {
    double seconds = 0;
    if (args[i] == "frames") {
      options.everyFrame = true;
    } else if (ParseNumber(args[i], seconds) && seconds > 0) {
      options.seconds = seconds;
      options.limited = true;
    } else {
      d.Fail("talk: give \"frames\" or a number of seconds, not '" + args[i] + "'");
      return false;
    }
  }
  return true;
}

// Runs frames until the talk waits for a tap (typing done, wait icon up, no automatic turn
// due) or has ended, or the time is up.
void RunTalk(HeadlessDriver& d, const RunOptions& options) {
  AdvTalkManager* box = TalkBox(d);
  if (!box) return;
  AdvInstant& instant = *box->advInstant;
  TalkRun& run = TalkWatcher::Of(d.app().engine()).run;
  Engine& engine = d.app().engine();
  auto autoTurn = [&] {
    const UserInformationRepository* user = RepositoryManager::UserOf(engine);
    return user && user->talkAuto;
  };
  PrintChanges(d, instant, run, false);  // what a tap since the last command did
  const int maxFrames = static_cast<int>(options.seconds / HeadlessDriver::kFrameSeconds + 0.5);
  for (int frame = 0; frame < maxFrames && !run.ended; ++frame) {
    d.StepFrames(1);
    PrintChanges(d, instant, run, options.everyFrame);
    if (run.last.waitIcon && !autoTurn()) return;
  }
  if (run.ended) {
    d.out() << fmt::format("  {:8.3f}s the talk ended: window hidden, callback ran\n", engine.time().time);
    return;
  }
  if (!options.limited) d.out() << "  (still playing after 60 s)\n";
}

void StartTalk(HeadlessDriver& d, const std::string& label, std::string script, const RunOptions& options) {
  AdvTalkManager* box = TalkBox(d);
  if (!box) return;
  AdvInstant& instant = *box->advInstant;
  TalkRun& run = TalkWatcher::Of(d.app().engine()).run;
  run = TalkRun{};
  run.ended = false;
  run.last = Look(d.app().engine(), instant);  // only what this talk changes is printed
  if (!dynamic_cast<ReportingTalkModel*>(instant.modelController.get()))
    instant.modelController = std::make_unique<ReportingTalkModel>(std::move(instant.modelController), run.modelCalls);
  d.out() << fmt::format("talk {}: {}\n", label, Quoted(Utf8ToUtf16(script)));
  box->Func_Colutin(std::move(script), [&run] { run.ended = true; });
  RunTalk(d, options);
}

}  // namespace

std::set<std::string> PlayingSoundNames(Engine& engine) {
  std::set<std::string> playing;
  SoundManager* sound = SoundManager::InScene(engine);
  if (!sound) return playing;
  const std::pair<SoundType, const char*> channels[] = {{SoundType::BGM, "bgm"}, {SoundType::SE, "se"}, {SoundType::Voice, "voice"}};
  for (auto [type, channel] : channels)
    for (const Ref<AudioSource>& source : sound->Sources(type))
      if (source && source->isPlaying() && source->clip()) playing.insert(fmt::format("{} {}", channel, source->clip()->name()));
  return playing;
}

void RegisterTalkCommands(HeadlessDriver& driver) {
  driver.AddCommand("talk",
                    "talk KEY [frames] [SECONDS]: plays the home voice table's talk KEY in the talk box until it "
                    "waits for a tap (or for SECONDS)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (args.empty()) return d.Fail("talk: give a key of the home voice table");
                      RunOptions options;
                      if (!ParseRunOptions(d, args, 1, options) || !TalkBox(d)) return;
                      DataTableManager* tables = DataTableManager::InScene(d.app().engine());
                      if (!tables) return d.Fail("talk: no master tables in this scene");
                      std::string script = tables->HomeVoiceText().VoiceText(args[0]);
                      if (script.empty()) return d.Fail("talk: the home voice table has no talk '" + args[0] + "'");
                      StartTalk(d, args[0], std::move(script), options);
                    });
  driver.AddCommand("talk-text",
                    "talk-text \"SCRIPT\" [frames] [SECONDS]: plays a talk script given in the tag language",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (args.empty()) return d.Fail("talk-text: give a script");
                      RunOptions options;
                      if (ParseRunOptions(d, args, 1, options)) StartTalk(d, "(text)", args[0], options);
                    });
  driver.AddCommand("talk-wait", "talk-wait [frames] [SECONDS]: runs the talk on until it waits for a tap or ends",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      RunOptions options;
                      if (ParseRunOptions(d, args, 0, options)) RunTalk(d, options);
                    });
  driver.AddCommand("talk-auto", "talk-auto: the talk box turns its next page by itself (once)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      UserInformationRepository* user = RepositoryManager::UserOf(d.app().engine());
                      if (!user) return d.Fail("talk-auto: no user record in this scene");
                      user->talkAuto = true;
                      d.out() << "talk-auto: the next page turns by itself\n";
                    });
}

}  // namespace nk
