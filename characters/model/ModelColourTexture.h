// What the colour-texture components of a model's drawables share: the drawable's main
// texture swapped for one loaded by address once the shop table is there, and the home
// model image hidden while it loads and shown again after, also when the load fails (the
// drawable then keeps its texture, and the address is in the log), so no image stays
// hidden for good.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"

namespace nk {

class Component;
class Engine;
class ModelDrawable;

namespace modelcolour {

// Two digits, a leading zero below 10.
std::string TwoDigits(int number);
// The home model image's opacity, unless the camera screen is active; nothing without one.
void SetHomeImageOpacity(Engine& engine, int fade);
// Waits for the shop table; false (logged) when there is none or it cannot be loaded.
Task<bool> WaitForShopTable(Engine& engine);
// Loads the texture at address and makes it the drawable's main texture; false when none
// could be had (the drawable keeps its texture).
Task<bool> Swap(Engine& engine, ModelDrawable& drawable, std::string address);

}  // namespace modelcolour
}  // namespace nk
