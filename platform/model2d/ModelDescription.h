// A layered 2D model as its description file states it (FORMAT.md beside this file): the
// parameters, the node tree of groups and drawables with the bindings by which parameters
// move them, the pictures, the motions with their animator, the expressions, and the mouth,
// blink and breath settings. Immutable once parsed and shared by every instance of the
// model; ids are resolved to indices at parse time, so evaluating a frame looks nothing up
// by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Math.h"

namespace nk {

struct ModelParameterInfo {
  std::string id;
  float minimum = 0;
  float maximum = 1;
  float defaultValue = 0;
  float Clamp(float v) const { return v < minimum ? minimum : (v > maximum ? maximum : v); }
};

enum class ModelProperty { X, Y, Angle, ScaleX, ScaleY, Opacity, Visible, Order, Warp };

// One property of a node as a function of one parameter: keys at rising parameter values,
// each holding `width` numbers (1, or two a lattice point for a warp).
struct ModelBinding {
  int parameter = -1;
  ModelProperty property = ModelProperty::X;
  int width = 1;
  std::vector<float> at;
  std::vector<float> values;  // at.size() * width
};

struct ModelNode {
  std::string id;
  int parent = -1;     // node index, or -1 at the root
  int drawable = -1;   // drawable index, or -1 for a group
  Vec2 pivot;
  Rect rect;           // the lattice's area (canvas pixels, y downward)
  int latticeColumns = 3;
  int latticeRows = 3;
  float opacity = 1;
  std::vector<ModelBinding> bindings;
  bool warps = false;  // some binding warps it
};

struct ModelDrawableInfo {
  std::string id;
  int node = -1;
  int texture = -1;  // -1: a hit area, never drawn
  int order = 0;
  std::string tag;
  bool hit = false;
  Color color = Color::White();
  std::vector<Vec2> vertices;  // canvas pixels
  std::vector<Vec2> uvs;       // 0 to 1 across the texture, v from its top
  std::vector<std::uint16_t> indices;
  std::vector<int> chain;  // its node, then each ancestor up to the root
  nlohmann::json components = nlohmann::json::object();
};

struct ModelTexture {
  std::string name;
  std::shared_ptr<PixelTexture> picture;
};

enum class CurveInterpolation { Smooth, Linear, Step };

struct ModelCurve {
  int parameter = -1;
  CurveInterpolation interpolation = CurveInterpolation::Smooth;
  std::vector<Vec2> keys;  // (normalized time, value), rising times
  float Evaluate(float t) const;
};

struct ModelMotion {
  std::string name;
  float length = 1;
  bool loop = false;
  float fadeIn = 0.25f;
  std::vector<ModelCurve> curves;
};

enum class ExpressionBlend { Add, Multiply, Overwrite };

struct ModelExpression {
  struct Entry {
    int parameter = -1;
    float value = 0;
    ExpressionBlend blend = ExpressionBlend::Add;
  };
  std::string name;
  float fadeIn = 0.15f;
  std::vector<Entry> entries;
};

enum class MouthBlend { Override, Max };

struct ModelMouth {
  int parameter = -1;  // none: no mouth
  float gain = 8;
  float smoothing = 0.4f;
  MouthBlend blend = MouthBlend::Override;
};

struct ModelBlink {
  std::vector<int> parameters;
  float interval = 4;
  float closing = 0.08f;
  float closed = 0.05f;
  float opening = 0.12f;
};

struct ModelBreath {
  int parameter = -1;
  float period = 3.5f;
  float amplitude = 0.5f;
  float center = 0.5f;
  bool additive = false;
};

struct ModelCanvas {
  float width = 0;
  float height = 0;
  Vec2 origin;
  float pixelsPerUnit = 1;
  // Canvas pixels (y downward) to model units (y upward).
  Vec2 ToModel(Vec2 p) const { return {(p.x - origin.x) / pixelsPerUnit, (origin.y - p.y) / pixelsPerUnit}; }
};

class ModelDescription {
 public:
  // A picture by texture name: the decoded PNG, or null when there is none by that name.
  using PictureSource = std::function<std::shared_ptr<PixelTexture>(const std::string& name)>;

  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxParameters = 1024;
  static constexpr int kMaxGroups = 512;
  static constexpr int kMaxDrawables = 1024;
  static constexpr int kMaxTextures = 64;
  static constexpr int kMaxMotions = 256;
  static constexpr int kMaxExpressions = 128;
  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxVertices = 4096;
  static constexpr int kMaxGrid = 32;
  static constexpr int kMaxLattice = 16;

  // Throws ModelFormatError naming the part of the file that is wrong.
  static std::shared_ptr<const ModelDescription> Parse(std::string name, std::string_view json,
                                                       const PictureSource& pictures);

  const std::string& name() const { return name_; }
  const ModelCanvas& canvas() const { return canvas_; }
  const std::vector<ModelParameterInfo>& parameters() const { return parameters_; }
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  // Parents before their children.
  const std::vector<int>& nodeOrder() const { return nodeOrder_; }
  const std::vector<ModelDrawableInfo>& drawables() const { return drawables_; }
  const std::vector<ModelTexture>& textures() const { return textures_; }
  const std::vector<ModelMotion>& motions() const { return motions_; }
  const std::shared_ptr<const AnimatorController>& animator() const { return animator_; }
  const std::vector<ModelExpression>& expressions() const { return expressions_; }
  const ModelMouth& mouth() const { return mouth_; }
  const ModelBlink& blink() const { return blink_; }
  const std::vector<ModelBreath>& breath() const { return breath_; }
  const nlohmann::json& components() const { return components_; }
  std::size_t vertexCount() const { return vertexCount_; }

  // -1 when there is none by that id.
  int ParameterIndex(std::string_view id) const;
  int DrawableIndex(std::string_view id) const;
  int MotionIndex(std::string_view name) const;

 private:
  friend class ModelParser;

  std::string name_;
  ModelCanvas canvas_;
  std::vector<ModelParameterInfo> parameters_;
  std::vector<ModelNode> nodes_;
  std::vector<int> nodeOrder_;
  std::vector<ModelDrawableInfo> drawables_;
  std::vector<ModelTexture> textures_;
  std::vector<ModelMotion> motions_;
  std::shared_ptr<const AnimatorController> animator_;
  std::vector<ModelExpression> expressions_;
  ModelMouth mouth_;
  ModelBlink blink_;
  std::vector<ModelBreath> breath_;
  nlohmann::json components_ = nlohmann::json::object();
  std::size_t vertexCount_ = 0;
  std::unordered_map<std::string, int> parameterIndex_;
  std::unordered_map<std::string, int> drawableIndex_;
  std::unordered_map<std::string, int> motionIndex_;
};

}  // namespace nk
