// The mesh of a graphic while it is being built: quads added by the graphic, then handed to
// the mesh modifiers on its object as a triangle stream (six vertices per quad: corners
// 0, 1, 2, 2, 3, 0), which they may read, clear and write back.
#pragma once

#include <vector>

#include "platform/canvas/UIVertex.h"

namespace nk {

class VertexHelper {
 public:
  // Corners in order around the quad; vertex 0 and vertex 2 are opposite.
  void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
    stream_.insert(stream_.end(), {v0, v1, v2, v2, v3, v0});
  }
  void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    stream_.insert(stream_.end(), stream.begin(), stream.end());
  }
  void Clear() { stream_.clear(); }
  int currentVertCount() const { return static_cast<int>(stream_.size()); }
  std::vector<UIVertex> Take() { return std::move(stream_); }

 private:
  std::vector<UIVertex> stream_;
};

}  // namespace nk
