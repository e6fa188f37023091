// Pictures of the built-in resources for the objects of a scene. In a live scene they are
// set at once. In a scene being built for a scene change they are decoded on worker threads
// while the old scene fades out, and the scene is held from going live until every one is
// set, so its first frame finds them ready and the frame that builds it decodes nothing.
// Meanwhile a picture's place holds a sprite of its name without pixels, which the decoded
// one replaces unless something else was put there first. A picture asked for by a scene's
// builder for an object that the scene hides when built (a screen not open yet) is decoded
// when the object is first shown instead, in that frame.
#pragma once

#include <string_view>

#include "platform/canvas/Sprite.h"

namespace nk {

class Component;
class Image;

// Shows the picture on the image (sliced when slices are given); a missing or broken
// picture leaves the image without a sprite, its colour showing.
void ShowPicture(Image& image, std::string_view path, SpriteBorder slices = {});

// For a picture that the scene's first screen covers (the title's backdrop behind the
// logos), asked for by the scene's builder: it is decoded on workers without holding the
// scene from going live, so that the first screen shows without waiting for it.
void DecodeWithoutHolding(Image& image);

// Puts the picture's sprite (with its slices) into slot, a sprite that owner keeps for later
// use; null when it is missing or broken. The slot must stay where it is while owner lives
// (an element of a vector that no longer grows, a field).
void LoadSpriteInto(Component& owner, SpritePtr& slot, std::string_view path, SpriteBorder slices = {});

}  // namespace nk
