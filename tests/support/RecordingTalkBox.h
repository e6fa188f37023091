// A talk box that plays nothing: it keeps each script it is asked to play and ends it on the
// next frame, as a short talk would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/HomeTalkPorts.h"
#include "platform/core/Task.h"

namespace nk::test {

struct RecordingTalkBox final : TalkBoxPort {
  std::vector<std::string> played;
  Task<void> TalkPlay(std::string text, std::function<void()> callback) override {
    played.push_back(std::move(text));
    co_await NextFrame();
    if (callback) callback();
  }
};

}  // namespace nk::test
