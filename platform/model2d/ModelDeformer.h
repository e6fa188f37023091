// Turns a model's parameter values into its pose: each node's bound properties from the
// keys of its bindings, each vertex carried up its chain of nodes (warp, then scale and
// turn about the pivot, then offset; parent after parent) into model space. Runs of nodes
// that do not warp are folded into one affine map, so most vertices see one map.
// Allocates only when built; Deform reuses its buffers.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Affine2.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelPose.h"

namespace nk {

class ModelDeformer {
 public:
  explicit ModelDeformer(std::shared_ptr<const ModelDescription> description);

  // values: one a parameter, already within their ranges.
  void Deform(std::span<const float> values, ModelPose& pose);

 private:
  struct NodeState {
    Affine2 local;
    float opacity = 1;
    bool visible = true;
    bool ordered = false;
    int order = 0;
    bool warping = false;
    std::vector<float> warp;  // the lattice's offsets, two a point
  };
  void EvaluateNode(std::size_t index, std::span<const float> values);
  static void Warp(const ModelNode& node, const std::vector<float>& offsets, std::span<Vec2> points);

  std::shared_ptr<const ModelDescription> description_;
  std::vector<NodeState> nodes_;
  Affine2 toModel_;
};

}  // namespace nk
