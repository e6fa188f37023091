// A small layered model for tests, named and shaped as the app's companions are (motions
// "mot_001".."mot_010" with their triggers, "Speed" and clip events, the end-time table,
// the cheek, accessory and default-part parameters, a mouth, "Head" and "Body" hit areas,
// clothes and accessory textures by the app's naming layout; the resting motion sways
// "ParamSway", which moves nothing), on a 200 x 200 canvas at 100
// pixels a unit: the body fills x -0.4..0.4, y -1..0; the head x -0.4..0.4, y 0..0.8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/PixelTexture.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDescription.h"

namespace nk::test {

// The description of the model of that name (its clothes texture is the name + "_01", the
// others carry its character id).
std::string TinyModelJson(const std::string& name = "01010201");
// Its pictures (one colour each: clothes blue, face beige, accessory red), and their PNG
// bytes by name.
std::shared_ptr<PixelTexture> TinyModelPicture(const std::string& name);
ModelBundleContents TinyModelBundleContents(const std::string& name = "01010201");
std::vector<std::uint8_t> TinyModelBundle(const std::string& name = "01010201");
std::shared_ptr<const ModelDescription> TinyModel(const std::string& name = "01010201");

// The end-time table: entry n-1 for motion n, entry 10 the hold point.
inline constexpr float kTinyEndTimes[11] = {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.1f};
// Where the motions (2 to 10) fire their events, normalized, over 2 seconds.
inline constexpr float kTinyLoopStart = 0.25f;
inline constexpr float kTinyLoopEnd = 0.5f;
inline constexpr float kTinyMotionEnd = 0.95f;
inline constexpr float kTinyMotionLength = 2.0f;

}  // namespace nk::test
