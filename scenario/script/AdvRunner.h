// The machine both interpreters of the tag language run on (the talk box and the story
// player), each with its own table of actions. It owns the three things they share:
// - the phase stepping: one phase is current; Step runs it once a frame, and a phase handed
//   over during a step becomes current from the next frame (its InitData runs then);
// - the requests of a frame (a tap's forward, a hide), seen by that frame's step and then
//   dropped, so a request the phase does not look at is lost rather than kept for later;
// - the read loop: commands are read and acted on through the action table until an action
//   stops the read. Reading on is the runner's: an action answers PHASE_READ_TEXT to go on
//   and anything else ends the read with that result, so no action has to remember to go
//   on; a command without an action is read and passed over. A read that has not stopped
//   after kMaxCommandsPerRead commands is cut, so no script can hold a frame.
//
// Result is the host's phase list; it names PHASE_NONE and PHASE_READ_TEXT. The host
// offers, beside its actions, the rules of its reading:
//   std::optional<Result> BeforeCommand();  a result ends the read before the next command
//                                           (an end or a skip to the next file requested)
//   Result AtScriptEnd();                   the result when the script has no command left
//   std::optional<Result> InsteadOf(const AdvScpCmd&);
//                                           a result taken instead of the command's action
//   Result AtReadCut();                     the result of a read cut by the cap
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "scenario/script/AdvPhase.h"
#include "scenario/script/AdvScpCmd.h"
#include "scenario/script/AdvScpCmdTable.h"
#include "scenario/script/AdvScriptManager.h"

namespace nk {

template <class Host, class Result>
class AdvRunner {
 public:
  using Action = Result (Host::*)(const AdvScpCmd&);
  using Phase = AdvPhase<Host>;
  static constexpr int kMaxCommandsPerRead = 10000;

  // What an interpreter does for each command id: data, built once.
  class ActionTable {
   public:
    constexpr ActionTable(std::initializer_list<std::pair<AdvScpCmdList, Action>> rows) {
      for (const auto& [id, action] : rows) actions_[static_cast<std::size_t>(id)] = action;
    }
    constexpr Action At(AdvScpCmdList id) const {
      const auto i = static_cast<std::size_t>(id);
      return i < actions_.size() ? actions_[i] : nullptr;
    }

   private:
    std::array<Action, AdvScpCmdTable::CMD_NUM> actions_{};
  };

  // The requests of one frame, cleared after its step.
  struct Requests {
    bool forward = false;
    bool hide = false;
  };

  // name prefixes the runner's log lines ("Talk").
  AdvRunner(Host& host, const ActionTable& actions, std::string name)
      : host_(host), actions_(actions), name_(std::move(name)) {}

  // Makes phase current at once; the next Step runs its InitData.
  void Start(std::unique_ptr<Phase> phase) {
    phase_ = std::move(phase);
    next_.reset();
  }
  // No phase: Step does nothing until the next Start.
  void Stop() {
    phase_.reset();
    next_.reset();
  }
  // Hands over to phase from the next frame on; called by the phases.
  void SetPhase(std::unique_ptr<Phase> phase) { next_ = std::move(phase); }

  // One frame: the current phase's step, the phase it handed over, the requests dropped.
  void Step() {
    if (phase_) {
      phase_->Update();
      if (next_) phase_ = std::move(next_);
    }
    requests = {};
  }

  const Phase* phase() const { return phase_.get(); }
  template <class P>
  bool In() const {
    return dynamic_cast<const P*>(phase_.get()) != nullptr;
  }

  // Reads and acts on script's commands until an action, or a rule of the host, stops.
  Result Read(AdvScriptManager* script) {
    if (!script) return Result::PHASE_NONE;
    for (int count = 0; count < kMaxCommandsPerRead; ++count) {
      if (const std::optional<Result> early = host_.BeforeCommand()) return *early;
      const AdvScpCmd cmd = script->ReadScriptCmd();
      if (cmd.CmdID == AdvScpCmdList::CMD_NONE) return host_.AtScriptEnd();
      if (const std::optional<Result> instead = host_.InsteadOf(cmd)) return *instead;
      const Action action = actions_.At(cmd.CmdID);
      if (!action) continue;
      const Result result = (host_.*action)(cmd);
      if (result != Result::PHASE_READ_TEXT) return result;
    }
    Log::Error("{}: {} commands without a page or a wait; the read is cut", name_, kMaxCommandsPerRead);
    return host_.AtReadCut();
  }

  Requests requests;

 private:
  Host& host_;
  const ActionTable& actions_;
  std::string name_;
  std::unique_ptr<Phase> phase_;
  std::unique_ptr<Phase> next_;
};

}  // namespace nk
