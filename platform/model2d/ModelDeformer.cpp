/*
 * Computes a pose from parameter values in two passes over the description. EvaluateNode first
 * fills one NodeState a node, in an order that puts parents before children, because opacity and
 * visibility are inherited there. Deform then copies each drawable's vertices and carries them up
 * its chain, with Warp bending them wherever a lattice is active, and finally sorts the drawables
 * by order. The node states are scratch space shared by these steps, so one deformer cannot run
 * two Deform calls at the same time.
 */
#include "platform/model2d/ModelDeformer.h"

#include <algorithm>
#include <cmath>

namespace nk {
namespace {

// The binding's value (or values, for a warp) at parameter value p: blended between keys,
// held beyond the ends; stepped for the properties that cannot blend.
void Sample(const ModelBinding& b, float p, bool stepped, float* out) {
  const std::size_t keys = b.at.size();
  const std::size_t w = static_cast<std::size_t>(b.width);
  // Stops at the last key not above p, or at the first key when p lies before it. With keys at 0,
  // 10 and 30, p = 15 gives i = 1 and, further down, f = 5 / 20 = 0.25.
  std::size_t i = 0;
  while (i + 1 < keys && b.at[i + 1] <= p) ++i;
  const float* a = b.values.data() + i * w;
  // Past this test p lies strictly between two keys, so the division below has a positive divisor.
  if (stepped || i + 1 >= keys || p <= b.at[i]) {
    std::copy(a, a + w, out);
    return;
  }
  const float* c = a + w;
  const float f = (p - b.at[i]) / (b.at[i + 1] - b.at[i]);
  for (std::size_t k = 0; k < w; ++k) out[k] = a[k] + (c[k] - a[k]) * f;
}

void Apply(const Affine2& m, std::span<Vec2> points) {
  for (Vec2& p : points) p = m.Apply(p);
}

}  // namespace

ModelDeformer::ModelDeformer(std::shared_ptr<const ModelDescription> description)
    : description_(std::move(description)), nodes_(description_->nodes().size()) {
  const ModelCanvas& c = description_->canvas();
  const float s = 1.0f / c.pixelsPerUnit;
  // The same map as ModelCanvas::ToModel, as a matrix that can be folded with the nodes'. With the
  // origin at (100, 200) and 100 pixels a unit, (150, 100) becomes (0.5, 1).
  toModel_ = {s, 0, 0, -s, -c.origin.x * s, c.origin.y * s};
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const ModelNode& node = description_->nodes()[i];
    // Nodes without a warp keep an empty lattice, so the loops over it do nothing and they never
    // count as warping.
    if (node.warps) nodes_[i].warp.assign(static_cast<std::size_t>(2 * node.latticeColumns * node.latticeRows), 0.0f);
  }
}

// Starts from neutral values and lets the bindings pile up: offsets, angles and warps add, scales
// and opacity multiply. The parent's state must already be this frame's, since it is read at the
// end.
void ModelDeformer::EvaluateNode(std::size_t index, std::span<const float> values) {
  const ModelNode& node = description_->nodes()[index];
  NodeState& state = nodes_[index];
  Vec2 offset;
  float angle = 0, sx = 1, sy = 1, opacity = node.opacity;
  bool visible = true;
  state.ordered = false;
  std::fill(state.warp.begin(), state.warp.end(), 0.0f);
  // Room for the largest lattice, 2 * 16 * 16 = 512 floats, on the stack so that a frame allocates
  // nothing.
  float scratch[2 * ModelDescription::kMaxLattice * ModelDescription::kMaxLattice];
  for (const ModelBinding& b : node.bindings) {
    const float p = values[static_cast<std::size_t>(b.parameter)];
    float v = 0;
    switch (b.property) {
      case ModelProperty::X: Sample(b, p, false, &v), offset.x += v; break;
      case ModelProperty::Y: Sample(b, p, false, &v), offset.y += v; break;
      case ModelProperty::Angle: Sample(b, p, false, &v), angle += v; break;
      case ModelProperty::ScaleX: Sample(b, p, false, &v), sx *= v; break;
      case ModelProperty::ScaleY: Sample(b, p, false, &v), sy *= v; break;
      case ModelProperty::Opacity: Sample(b, p, false, &v), opacity *= v; break;
      // One binding at zero hides the node, whatever the others say.
      case ModelProperty::Visible: Sample(b, p, true, &v), visible = visible && v != 0; break;
      case ModelProperty::Order:
        Sample(b, p, true, &v);
        // Orders do not add up: the last such binding in the list wins, and the flag makes Deform
        // prefer it to the drawable's own order.
        state.ordered = true;
        state.order = static_cast<int>(std::lround(v));
        break;
      case ModelProperty::Warp:
        Sample(b, p, false, scratch);
        for (std::size_t k = 0; k < state.warp.size(); ++k) state.warp[k] += scratch[k];
        break;
    }
  }
  // A lattice whose offsets are all zero would move nothing; leaving it out lets Deform fold the
  // node into the affine run.
  state.warping = std::any_of(state.warp.begin(), state.warp.end(), [](float f) { return f != 0; });
  // Clockwise on the canvas, whose y runs downward.
  state.local = Affine2::Translation(node.pivot + offset) * Affine2::Rotation(angle) * Affine2::Scale(sx, sy) *
                Affine2::Translation(-node.pivot);
  // Clamped before the parent's share comes in, so an own value of 1.5 under a parent at 0.5 gives
  // 0.5, not 0.75.
  state.opacity = std::clamp(opacity, 0.0f, 1.0f);
  state.visible = visible;
  if (node.parent >= 0) {
    const NodeState& parent = nodes_[static_cast<std::size_t>(node.parent)];
    state.opacity *= parent.opacity;
    state.visible = state.visible && parent.visible;
  }
}

// Moves points by offsets blended bilinearly from the four lattice points around them. It needs at
// least two columns and rows and a rect with a size. For three columns over x 0 to 200, x = 150
// gives u = 1.5, so i = 1 and fu = 0.5.
void ModelDeformer::Warp(const ModelNode& node, const std::vector<float>& offsets, std::span<Vec2> points) {
  const int columns = node.latticeColumns, rows = node.latticeRows;
  const float cu = static_cast<float>(columns - 1) / node.rect.width;
  const float cv = static_cast<float>(rows - 1) / node.rect.height;
  for (Vec2& p : points) {
    // Points outside the rect take the offset of its nearest edge.
    const float u = std::clamp((p.x - node.rect.x) * cu, 0.0f, static_cast<float>(columns - 1));
    const float v = std::clamp((p.y - node.rect.y) * cv, 0.0f, static_cast<float>(rows - 1));
    // On the far edge u equals columns - 1; capping the cell keeps the right-hand neighbour inside
    // the lattice, with fu = 1.
    const int i = std::min(static_cast<int>(u), columns - 2);
    const int j = std::min(static_cast<int>(v), rows - 2);
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    // Offsets lie row by row, two floats a point, so the point below is 2 * columns floats on.
    const float* o00 = offsets.data() + 2 * (j * columns + i);
    const float* o10 = o00 + 2;
    const float* o01 = o00 + 2 * columns;
    const float* o11 = o01 + 2;
    for (int k = 0; k < 2; ++k) {
      const float top = o00[k] + (o10[k] - o00[k]) * fu;
      const float bottom = o01[k] + (o11[k] - o01[k]) * fu;
      (k == 0 ? p.x : p.y) += top + (bottom - top) * fv;
    }
  }
}

void ModelDeformer::Deform(std::span<const float> values, ModelPose& pose) {
  const ModelDescription& d = *description_;
  for (int index : d.nodeOrder()) EvaluateNode(static_cast<std::size_t>(index), values);

  const auto& drawables = d.drawables();
  pose.vertices.resize(d.vertexCount());
  pose.firstVertex.resize(drawables.size());
  pose.drawables.resize(drawables.size());
  std::uint32_t first = 0;
  for (std::size_t i = 0; i < drawables.size(); ++i) {
    const ModelDrawableInfo& info = drawables[i];
    const NodeState& own = nodes_[static_cast<std::size_t>(info.node)];
    ModelDrawablePose& out = pose.drawables[i];
    out.opacity = own.opacity;
    out.visible = own.visible;
    out.order = own.ordered ? own.order : info.order;
    // Drawables share one vertex buffer: meshes of 4, 6 and 3 vertices start at 0, 4 and 10.
    pose.firstVertex[i] = first;
    const std::span<Vec2> points(pose.vertices.data() + first, info.vertices.size());
    first += static_cast<std::uint32_t>(info.vertices.size());
    std::copy(info.vertices.begin(), info.vertices.end(), points.begin());
    // Gathers the maps not yet applied to the points; nodes that do not warp only extend it.
    Affine2 pending;
    for (int n : info.chain) {
      const NodeState& node = nodes_[static_cast<std::size_t>(n)];
      if (node.warping) {
        // A lattice is laid out in its node's own canvas space, so the points must be brought
        // there before they are warped.
        if (!pending.IsIdentity()) Apply(pending, points);
        Warp(d.nodes()[static_cast<std::size_t>(n)], node.warp, points);
        // The node's own scale, turn and offset act after its warp, and so begin the next run.
        pending = node.local;
        continue;
      }
      // The ancestor goes on the left, so the map nearer the drawable acts first.
      pending = node.local * pending;
    }
    Apply(toModel_ * pending, points);
    // Inverted infinities let the first point set both corners; a drawable without points gets a
    // default Rect instead.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 p : points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.bounds = points.empty() ? Rect() : Rect::MinMax(lo, hi);
  }

  pose.drawOrder.resize(drawables.size());
  for (std::size_t i = 0; i < drawables.size(); ++i) pose.drawOrder[i] = static_cast<int>(i);
  // Stability keeps drawables of equal order in the description's sequence: orders 5, 0, 5 give 1,
  // 0, 2.
  std::stable_sort(pose.drawOrder.begin(), pose.drawOrder.end(), [&](int a, int b) {
    return pose.drawables[static_cast<std::size_t>(a)].order < pose.drawables[static_cast<std::size_t>(b)].order;
  });
}

}  // namespace nk
