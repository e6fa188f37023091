// The nine colours of the fadeout command, numbered 1 to 9 in scripts (entry n - 1).
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace nk {

inline constexpr std::array<Color, 9> kAdvFadeColors{{
    {0, 0, 0, 1},        // 1 black
    {1, 1, 1, 1},        // 2 white
    {1, 0, 0, 1},        // 3 red
    {0, 1, 0, 1},        // 4 green
    {0, 0, 1, 1},        // 5 blue
    {1, 0, 1, 1},        // 6 magenta
    {1, 1, 0, 1},        // 7 yellow
    {0, 1, 1, 1},        // 8 cyan
    {0.5f, 0.5f, 0.5f, 1},  // 9 grey
}};

// The colour of number n; black, with a log line, for a number outside 1 to 9.
Color AdvFadeColor(int number);

}  // namespace nk
