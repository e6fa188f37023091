/*
 * Answers questions about one drawable by finding the model above it anew on each call and using
 * the stored index in its description or pose.
 */
#include "platform/model2d/ModelDrawable.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/model2d/LayeredModel.h"

namespace nk {
namespace {
// Gives id() and tag() something lasting to return a reference to when there is no info.
const std::string kNone;
}

LayeredModel* ModelDrawable::model() const { return gameObject().GetComponentInParent<LayeredModel>(); }

const ModelDrawableInfo* ModelDrawable::info() const {
  const LayeredModel* m = model();
  // The sign is tested before the cast, which would turn -1 into a huge number.
  if (!m || index_ < 0 || static_cast<std::size_t>(index_) >= m->description().drawables().size()) return nullptr;
  return &m->description().drawables()[static_cast<std::size_t>(index_)];
}

const std::string& ModelDrawable::id() const {
  const ModelDrawableInfo* i = info();
  return i ? i->id : kNone;
}

const std::string& ModelDrawable::tag() const {
  const ModelDrawableInfo* i = info();
  return i ? i->tag : kNone;
}

bool ModelDrawable::raycastable() const {
  const ModelDrawableInfo* i = info();
  return i && i->hit;
}

Rect ModelDrawable::bounds() const {
  LayeredModel* m = model();
  // A non-null info() also shows that the index is within the description's drawables.
  if (!m || !info()) return {};
  return m->pose().drawables[static_cast<std::size_t>(index_)].bounds;
}

std::string ModelDrawable::Describe() const {
  std::string text = fmt::format("texture={}", texture_ ? texture_->name() : "-");
  if (!tag().empty()) text += fmt::format(" tag={}", tag());
  return text;
}

}  // namespace nk
