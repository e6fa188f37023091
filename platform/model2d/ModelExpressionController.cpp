/*
 * Keeps a cross-fade between two expressions and blends them into the frame's values, the leaving
 * one first, so an overwriting newcomer ends up on top.
 */
#include "platform/model2d/ModelExpressionController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/model2d/ModelDescription.h"

namespace nk {
namespace {

void Blend(const ModelExpression& e, float weight, std::span<float> values) {
  if (weight <= 0) return;
  for (const ModelExpression::Entry& x : e.entries) {
    float& v = values[static_cast<std::size_t>(x.parameter)];
    switch (x.blend) {
      case ExpressionBlend::Add: v += x.value * weight; break;
      case ExpressionBlend::Multiply: v *= 1 + (x.value - 1) * weight; break;
      case ExpressionBlend::Overwrite: v += (x.value - v) * weight; break;
    }
  }
}

}  // namespace

void ModelExpressionController::Apply(const ModelDescription& description, std::span<float> values, float dt) {
  const auto& list = description.expressions();
  const int count = static_cast<int>(list.size());
  const int wanted = currentExpressionIndex >= 0 && currentExpressionIndex < count ? currentExpressionIndex : -1;
  if (wanted != shown_) {
    // Only one expression can fade out; a change in mid-fade drops the older one at once.
    leaving_ = weight_ > 0 ? shown_ : -1;
    shown_ = wanted;
    weight_ = 0;
  }
  // Fading to none has no new expression to ask, so the leaving one's time is used.
  const float fade = shown_ >= 0 ? list[static_cast<std::size_t>(shown_)].fadeIn
                                 : (leaving_ >= 0 ? list[static_cast<std::size_t>(leaving_)].fadeIn : 0);
  // A fade of 0.15 and a dt of 0.03 add 0.2; a zero fade completes at once.
  weight_ = fade > 0 ? std::min(1.0f, weight_ + dt / fade) : 1.0f;
  if (weight_ >= 1) leaving_ = -1;
  if (leaving_ >= 0) Blend(list[static_cast<std::size_t>(leaving_)], 1 - weight_, values);
  if (shown_ >= 0) Blend(list[static_cast<std::size_t>(shown_)], weight_, values);
}

std::string ModelExpressionController::Describe() const { return fmt::format("expression {}", currentExpressionIndex); }

}  // namespace nk
