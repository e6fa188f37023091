// The mission condition test as a per-engine service: the missions feature installs its
// rule; until it does, no mission counts as met, so nothing shows a badge by mistake.
#pragma once

#include <functional>
#include "platform/core/Engine.h"

namespace nk {

class Engine;
class MenuProposalScrollData;

class MissionConditions : public PerEngine<MissionConditions> {
 public:
  using Rule = std::function<bool(MenuProposalScrollData&)>;

  explicit MissionConditions(Engine& /*engine*/) {}

  void SetRule(Rule rule) { rule_ = std::move(rule); }
  bool IsClear(MenuProposalScrollData& mission) const { return rule_ ? rule_(mission) : false; }

 private:
  Rule rule_;
};

}  // namespace nk
