/*
 * Drives AdvRunner through a small fake host and compares what the runner called, and in what
 * order, with a recorded list. In the reading tests a script goes from the host to the runner,
 * which takes commands one by one and passes them to the host's action table until a handler
 * returns something other than PHASE_READ_TEXT. The host's hooks can step in before a command is
 * taken, in its place, at the script's end and when a read runs too long. The phase test leaves
 * scripts aside and calls Step frame by frame to see which phase method runs.
 */
#include "scenario/script/AdvRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace nk {
namespace {

using enum AdvScpCmdList;

// A small interpreter on the runner: its own phase list and action table, and switches for
// the reading rules a story needs (an end requested, a skip pending).
class FakeHost {
 public:
  // PHASE_READ_TEXT tells the runner to read on. The other values end the read and are handed back
  // to the caller of Read.
  enum class Result { PHASE_NONE = 0, PHASE_READ_TEXT = 1, PHASE_MESSAGE_WAIT = 2, PHASE_FADE = 7, PHASE_JUMP = 8, PHASE_WAIT = 9 };
  using Runner = AdvRunner<FakeHost, Result>;

  FakeHost() { script.SetTalkText(""); }
  void Load(std::string_view text) {
    script.Initialize();
    script.SetTalkText(text);
  }
  Result Read() { return runner.Read(&script); }

  Result Message(const AdvScpCmd& cmd) {
    // Number(0) is 1 when the text closed with [p] and 0 when it ran into another command. So in
    // "続くよ[name txt=澪]ここまで[p]" the first message lets the read go on and the second stops it.
    acted.push_back("message " + cmd.TextUtf8(0));
    return cmd.Number(0) == 1 ? Result::PHASE_MESSAGE_WAIT : Result::PHASE_READ_TEXT;
  }
  Result Name(const AdvScpCmd& cmd) {
    acted.push_back("name " + cmd.TextUtf8(0));
    return Result::PHASE_READ_TEXT;
  }
  Result Wait(const AdvScpCmd&) {
    acted.emplace_back("wait");
    return Result::PHASE_WAIT;
  }
  Result Jump(const AdvScpCmd& cmd) {
    // A jump adds nothing to acted, and without a target text the position stays where it was.
    if (const std::u16string* label = cmd.Text(0)) script.JumpScript(*label);
    return Result::PHASE_READ_TEXT;
  }

  std::optional<Result> BeforeCommand() {
    if (skipPending) return Result::PHASE_JUMP;
    return std::nullopt;
  }
  Result AtScriptEnd() {
    acted.emplace_back("end");
    return Result::PHASE_NONE;
  }
  std::optional<Result> InsteadOf(const AdvScpCmd&) {
    // The command has already been taken from the script here, so a result returned instead of it
    // still uses that command up.
    if (terminating) return Result::PHASE_FADE;
    return std::nullopt;
  }
  Result AtReadCut() {
    acted.emplace_back("cut");
    return Result::PHASE_NONE;
  }

  static const Runner::ActionTable& Actions() {
    // Commands with no entry, such as [shake] and [playbgm], are passed over without ending the
    // read.
    static constexpr Runner::ActionTable table{
        {CMD_MESSAGE, &FakeHost::Message},
        {CMD_MSGNAME, &FakeHost::Name},
        {CMD_WAIT, &FakeHost::Wait},
        {CMD_JUMP, &FakeHost::Jump},
    };
    return table;
  }

  AdvScriptManager script;
  Runner runner{*this, Actions(), "Fake"};
  std::vector<std::string> acted;
  bool skipPending = false;
  bool terminating = false;
};

using Result = FakeHost::Result;

TEST(AdvRunner, AReadActsUntilAnActionStopsAndPassesOverCommandsWithoutOne) {
  FakeHost host;
  host.Load("[shake][name txt=ひより]続くよ[name txt=澪]ここまで[p][wait time=10][playbgm storage=x]あと[p]");
  struct Step {
    Result result;
    std::vector<std::string> acted;
  };
  const std::vector<Step> steps = {
      {Result::PHASE_MESSAGE_WAIT, {"name ひより", "message 続くよ", "name 澪", "message ここまで"}},
      {Result::PHASE_WAIT, {"wait"}},
      {Result::PHASE_MESSAGE_WAIT, {"message あと"}},
      {Result::PHASE_NONE, {"end"}},
      {Result::PHASE_NONE, {"end"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // acted grows across reads, so it is emptied to compare one read at a time. The last two steps
    // both give "end": reading again past the end repeats the answer.
    host.acted.clear();
    EXPECT_EQ(host.Read(), steps[i].result) << "read " << i;
    EXPECT_EQ(host.acted, steps[i].acted) << "read " << i;
  }
}

TEST(AdvRunner, TheHostsRulesComeBeforeTheActions) {
  FakeHost host;
  host.Load("一[p]二[p]");
  host.skipPending = true;
  EXPECT_EQ(host.Read(), Result::PHASE_JUMP);
  EXPECT_TRUE(host.acted.empty()) << "a pending skip reads nothing";
  host.skipPending = false;
  host.terminating = true;
  // The skipped read above took nothing, so both messages are still there. Two reads use them up
  // as PHASE_FADE, and the third finds the end.
  EXPECT_EQ(host.Read(), Result::PHASE_FADE) << "an early end is taken instead of the command";
  EXPECT_EQ(host.Read(), Result::PHASE_FADE);
  EXPECT_TRUE(host.acted.empty());
  EXPECT_EQ(host.Read(), Result::PHASE_NONE) << "the script's end wins over the early end";
  EXPECT_EQ(host.acted, std::vector<std::string>{"end"});
}

TEST(AdvRunner, AReadThatNeverStopsIsCut) {
  FakeHost host;
  host.Load("*loop\n[name txt=a][jump target=loop]");
  LogCapture log;
  EXPECT_EQ(host.Read(), Result::PHASE_NONE);
  EXPECT_EQ(host.acted.back(), "cut");
  // One round of the loop is two commands, of which only the name is recorded. 10000 commands
  // therefore leave 5000 names, and "cut" makes 5001 entries.
  EXPECT_EQ(host.acted.size(), FakeHost::Runner::kMaxCommandsPerRead / 2 + 1);
  EXPECT_TRUE(log.Contains("Fake: 10000 commands without a page or a wait"));
  EXPECT_EQ(FakeHost().runner.Read(nullptr), Result::PHASE_NONE) << "no script reads as its end";
}

// Records its steps and hands over to the next phase when told.
class RecordingPhase final : public AdvPhase<FakeHost> {
 public:
  RecordingPhase(FakeHost& host, std::string name, std::vector<std::string>& log)
      : AdvPhase(host), name_(std::move(name)), log_(log) {}
  void InitData() override { log_.push_back(name_ + ".InitData"); }
  void MainUpdate() override {
    log_.push_back(name_ + ".MainUpdate" + (_cls.runner.requests.forward ? " forward" : ""));
    // The new phase shares the same log and adds a "'" to the name, so entries show which phase
    // wrote them. Its own handOver starts false, which ends the chain after one change.
    if (handOver) _cls.runner.SetPhase(std::make_unique<RecordingPhase>(_cls, name_ + "'", log_));
  }
  bool handOver = false;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(AdvRunner, APhaseHandedOverRunsFromTheNextFrameAndRequestsLastOneFrame) {
  FakeHost host;
  std::vector<std::string> log;
  host.runner.Step();
  EXPECT_TRUE(log.empty()) << "no phase, no step";
  auto first = std::make_unique<RecordingPhase>(host, "A", log);
  // The runner owns the phase after Start, so the test keeps a plain reference and last uses it to
  // ask for the hand-over.
  RecordingPhase& a = *first;
  host.runner.Start(std::move(first));
  host.runner.Step();
  host.runner.requests.forward = true;
  host.runner.Step();
  a.handOver = true;
  host.runner.Step();
  EXPECT_FALSE(host.runner.requests.forward) << "a request is dropped after the step that saw it";
  host.runner.Step();
  host.runner.Step();
  // Five steps after Start give five entries: InitData takes a frame of its own before the first
  // MainUpdate, for the phase handed over as well.
  EXPECT_EQ(log, (std::vector<std::string>{"A.InitData", "A.MainUpdate forward", "A.MainUpdate", "A'.InitData",
                                           "A'.MainUpdate"}));
  EXPECT_TRUE(host.runner.In<RecordingPhase>());
  host.runner.Stop();
  host.runner.Step();
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(host.runner.phase(), nullptr);
}

}  // namespace
}  // namespace nk
