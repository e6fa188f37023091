// The missions screen's greetings: the companion's voice "vo_" + its two-digit id + suffix,
// after every voice playing stops.
#pragma once

#include <string_view>

namespace nk {

class Engine;

void PlayMissionVoice(Engine& engine, std::string_view suffix);

}  // namespace nk
