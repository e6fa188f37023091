// A picture of the asset catalog by its address (a PNG file), decoded on a worker thread.
#pragma once

#include <string>

#include "platform/canvas/Sprite.h"
#include "platform/core/Task.h"

namespace nk {

class Engine;

// Null, logged, when the catalog lacks the address, the file cannot be read or it is no
// picture. Await it inside a started task.
Task<SpritePtr> LoadCatalogSprite(Engine& engine, std::string address);

}  // namespace nk
