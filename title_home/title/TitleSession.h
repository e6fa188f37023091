// What the title flow remembers for as long as the app runs, across every visit of the title
// scene: whether a log-in since the start reported tutorial progress 0. One per engine
// (TitleSession::Of); never saved.
#pragma once

#include "platform/core/Engine.h"

namespace nk {

class TitleSession : public PerEngine<TitleSession> {
 public:
  explicit TitleSession(Engine& /*engine*/) {}

  // 1 once a log-in reply reported progress 0; nothing sets it back.
  int firstProgress = 0;
};

}  // namespace nk
