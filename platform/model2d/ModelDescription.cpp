/*
 * Forwards parsing to ModelParser, resolves names to indices through hash maps, and evaluates
 * motion curves between their keys.
 */
#include "platform/model2d/ModelDescription.h"

#include <algorithm>

#include "platform/model2d/ModelParser.h"

namespace nk {
namespace {

int Lookup(const std::unordered_map<std::string, int>& index, std::string_view id) {
  const auto it = index.find(std::string(id));
  return it == index.end() ? -1 : it->second;
}

}  // namespace

std::shared_ptr<const ModelDescription> ModelDescription::Parse(std::string name, std::string_view json,
                                                                const PictureSource& pictures) {
  return ModelParser(std::move(name), pictures).Parse(json);
}

int ModelDescription::ParameterIndex(std::string_view id) const { return Lookup(parameterIndex_, id); }
int ModelDescription::DrawableIndex(std::string_view id) const { return Lookup(drawableIndex_, id); }
int ModelDescription::MotionIndex(std::string_view name) const { return Lookup(motionIndex_, name); }

// Needs at least one key. Times at or beyond the ends hold the end values, so upper_bound below
// finds a key with another before it, and the two differ in time.
float ModelCurve::Evaluate(float t) const {
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, Vec2 k) { return v < k.x; });
  const Vec2 b = *next, a = *(next - 1);
  if (interpolation == CurveInterpolation::Step) return a.y;
  float f = (t - a.x) / (b.x - a.x);
  // Eases in and out: f = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay put.
  if (interpolation == CurveInterpolation::Smooth) f = f * f * (3 - 2 * f);
  return a.y + (b.y - a.y) * f;
}

}  // namespace nk
