// The talk box's table of nine colours, in the order the scripts number colours from 1:
// black, white, red, green, blue, magenta, yellow, cyan and a middle grey. No talk command
// picks one yet; it is the talk box's palette for the story player's colour numbers.
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace nk {

inline constexpr std::array<Color, 9> kAdvTalkColors = {{
    {0, 0, 0, 1},
    {1, 1, 1, 1},
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 1, 1},
    {1, 1, 0, 1},
    {0, 1, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
}};

}  // namespace nk
