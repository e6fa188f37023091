/*
 * Turns the JSON text of a layered model into a finished ModelDescription, or throws a
 * ModelFormatError that names the model. Parse bounds size and nesting, parses the JSON, then
 * passes one root reader through the Read methods, which fill out_ section by section. Names
 * become indices on the way, through textureIndex_, nodeIndex_ and the description's parameter
 * table, so a section has to be read after those it refers to. Parse does not empty the name
 * tables, so one parser serves one description.
 */
#include "platform/model2d/ModelParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/model2d/ModelFormatError.h"

namespace nk {
namespace {

using Reader = ModelJsonReader;
using nlohmann::json;

// Deeper nesting than any description needs is refused before parsing, so no recursive
// walk of a hostile file can exhaust the stack.
constexpr int kMaxNesting = 64;
// A limit on the sum over all drawables, beside the limit on each one: 64 meshes of 4096 vertices
// reach it exactly.
constexpr std::size_t kMaxTotalVertices = 1u << 18;

// Finds the deepest bracket nesting in one loop without recursion, so it can run on text that is
// not parsed yet. It does not check that brackets match; json::parse does that later. The text
// [{"a": [1]}] gives 3.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside a string do not count: {"a": "[["} has depth 1. The escaped flag lasts for
    // one character, so an escaped quote does not end the string, while a quote after an escaped
    // backslash does.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') inString = true;
    if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// Maps a binding's key to its property by exact, case-sensitive match. "scale" is not here because
// ReadBindings splits it into ScaleX and ScaleY itself. An unknown key gives nullopt, which the
// caller turns into an error with its path.
std::optional<ModelProperty> PropertyNamed(std::string_view key) {
  if (key == "x") return ModelProperty::X;
  if (key == "y") return ModelProperty::Y;
  if (key == "angle") return ModelProperty::Angle;
  if (key == "scaleX") return ModelProperty::ScaleX;
  if (key == "scaleY") return ModelProperty::ScaleY;
  if (key == "opacity") return ModelProperty::Opacity;
  if (key == "visible") return ModelProperty::Visible;
  if (key == "order") return ModelProperty::Order;
  if (key == "warp") return ModelProperty::Warp;
  return std::nullopt;
}

Rect ToRect(const json& value, const std::string& path) {
  const std::vector<float> r = Reader::ToNumbers(value, path, 4);
  // The test is negated so that a NaN fails it too, along with zero and negative sizes.
  if (!(r[2] > 0 && r[3] > 0)) Reader::Fail(path, "needs a positive width and height");
  return {r[0], r[1], r[2], r[3]};
}

Color ToColor(const json& value, const std::string& path) {
  const std::string text = Reader::ToString(value, path);
  // The digits are checked before std::stoi sees them: it would accept a sign or a leading blank,
  // and on other text it throws std::invalid_argument, which Parse does not catch.
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!hex) Reader::Fail(path, "must be a colour \"#RRGGBB\"");
  // Two hex digits become 0 to 1. In "#FF8000" the pairs at 1, 3 and 5 are 255, 128 and 0, which
  // gives 1, about 0.502 and 0.
  const auto channel = [&](int at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), 1};
}

// Rising key positions: the first number of each key.
void CheckRising(const std::vector<float>& at, const std::string& path) {
  // Equal neighbours fail as well: 0, 0.5, 0.5 is refused at index 2. A single key passes.
  for (std::size_t i = 1; i < at.size(); ++i)
    if (!(at[i] > at[i - 1])) Reader::Fail(Reader::PathOf(path, i), "keys must rise");
}

}  // namespace

ModelParser::ModelParser(std::string name, const ModelDescription::PictureSource& pictures)
    : name_(std::move(name)), pictures_(pictures) {}

std::shared_ptr<const ModelDescription> ModelParser::Parse(std::string_view text) {
  try {
    // Size and nesting are tested before json::parse, so its work and its depth are bounded. A
    // text of exactly 64 levels still passes.
    if (text.size() > ModelDescription::kMaxFileBytes) Reader::Fail("", "the description is larger than 4 MiB");
    if (Nesting(text) > kMaxNesting) Reader::Fail("", "the description nests deeper than 64");
    json document;
    // A syntax error gets its own message here. Without the inner try it would reach the last
    // handler below and be reported as a value of the wrong type.
    try {
      document = json::parse(text);
    } catch (const json::exception& e) {
      Reader::Fail("", fmt::format("not JSON ({})", e.what()));
    }
    out_ = std::make_shared<ModelDescription>();
    out_->name_ = name_;
    Reader root(document, "");
    if (Reader::ToInteger(root.Required("format"), "format", 1, 1000) != 1) Reader::Fail("format", "must be 1");
    // The order matters: a default pivot needs the canvas origin, drawables need the textures, and
    // bindings, curves, expressions, mouth, blink and breath need the parameters. ReadMotions
    // collects the states that ReadAnimator consumes.
    ReadCanvas(root);
    ReadTextures(root);
    ReadParameters(root);
    ReadNodes(root);
    std::vector<AnimatorState> states;
    ReadMotions(root, states);
    ReadAnimator(root, std::move(states));
    ReadExpressions(root);
    ReadMouthBlinkBreath(root);
    if (const json* components = root.Find("components")) {
      // Only the outer shape is checked; the contents are carried over without a look inside.
      if (!components->is_object()) Reader::Fail("components", "must be an object");
      out_->components_ = *components;
    }
    // Has to come last, since Finish refuses the keys that none of the readings above has marked.
    root.Finish();
  } catch (const ModelFormatError& e) {
    // Puts the model's name in front of the path, as in: model "cat": canvas.pixelsPerUnit: must
    // be positive.
    throw ModelFormatError(fmt::format("model \"{}\": {}", name_, e.what()));
  } catch (const json::exception& e) {
    // Whatever a reading above did not check for itself is still the format's error.
    throw ModelFormatError(fmt::format("model \"{}\": a value of the wrong type ({})", name_, e.what()));
  }
  // out_ is a member, so a plain return would copy the pointer; the move leaves the parser holding
  // no reference to the result.
  return std::move(out_);
}

void ModelParser::ReadCanvas(Reader& root) {
  Reader in(root.Required("canvas"), "canvas");
  ModelCanvas& c = out_->canvas_;
  // The fallback 0 lies outside the allowed range and only stands for a missing side, which the
  // Has test below turns into an error.
  c.width = static_cast<float>(in.Integer("width", 0, 1, 8192));
  c.height = static_cast<float>(in.Integer("height", 0, 1, 8192));
  if (!in.Has("width") || !in.Has("height")) Reader::Fail("canvas", "needs \"width\" and \"height\"");
  // Both defaults derive from the size, so the size is read first. A canvas of 1000 by 2000 gets
  // the origin (500, 1000) and 1000 pixels a unit, so its longer side spans two units.
  c.origin = in.Point("origin", {c.width / 2, c.height / 2});
  c.pixelsPerUnit = in.Number("pixelsPerUnit", std::max(c.width, c.height) / 2);
  if (!(c.pixelsPerUnit > 0)) Reader::Fail("canvas.pixelsPerUnit", "must be positive");
  in.Finish();
}

void ModelParser::ReadTextures(Reader& root) {
  const json& list = root.Array("textures");
  if (list.size() > ModelDescription::kMaxTextures) Reader::Fail("textures", "more than 64 textures");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = Reader::PathOf("textures", i);
    std::string name = Reader::ToId(list[i], path);
    if (textureIndex_.count(name)) Reader::Fail(path, fmt::format("texture \"{}\" is listed twice", name));
    // A missing picture source counts as one that finds nothing: a model that lists textures then
    // fails, while one that lists none still parses.
    std::shared_ptr<PixelTexture> picture = pictures_ ? pictures_(name) : nullptr;
    if (!picture) Reader::Fail(path, fmt::format("no picture \"{}\"", name));
    if (picture->width() > 4096 || picture->height() > 4096)
      Reader::Fail(path, fmt::format("picture \"{}\" is larger than 4096 a side", name));
    // The size before the push is the new entry's index, which ReadDrawable stores in its
    // drawable. The name is used as the key first, because the next line moves it away.
    textureIndex_[name] = static_cast<int>(out_->textures_.size());
    out_->textures_.push_back({std::move(name), std::move(picture)});
  }
}

void ModelParser::ReadParameters(Reader& root) {
  const json& list = root.Array("parameters");
  if (list.size() > ModelDescription::kMaxParameters) Reader::Fail("parameters", "more than 1024 parameters");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = Reader::PathOf("parameters", i);
    Reader in(list[i], path);
    ModelParameterInfo p;
    p.id = Reader::ToId(in.Required("id"), in.PathOf("id"));
    p.minimum = in.RequiredNumber("min");
    p.maximum = in.RequiredNumber("max");
    if (!(p.minimum < p.maximum)) Reader::Fail(path, "\"min\" must be below \"max\"");
    // Without a "default" the parameter rests at the value of its range nearest to 0: -1 to 1
    // gives 0, and 2 to 5 gives 2. The range has to be set before Clamp is asked.
    p.defaultValue = in.Number("default", p.Clamp(0));
    // A default outside the range is refused, not moved to the nearest end.
    if (p.defaultValue != p.Clamp(p.defaultValue)) Reader::Fail(in.PathOf("default"), "must lie within min and max");
    in.Finish();
    if (out_->parameterIndex_.count(p.id)) Reader::Fail(path, fmt::format("parameter \"{}\" is listed twice", p.id));
    out_->parameterIndex_[p.id] = static_cast<int>(out_->parameters_.size());
    out_->parameters_.push_back(std::move(p));
  }
}

// Turns an id into an index into parameters_. It sees just what ReadParameters has stored, so a
// call before that would refuse every id.
int ModelParser::Parameter(const json& id, const std::string& path) const {
  const std::string name = Reader::ToString(id, path);
  const int index = out_->ParameterIndex(name);
  if (index < 0) Reader::Fail(path, fmt::format("no parameter \"{}\"", name));
  return index;
}

// Reads groups and drawables into one list, nodes_, groups first. With 3 groups, the first
// drawable is drawable 0 but node 3, which is why each side keeps the other's index. Parents stay
// names until LinkNodes, so a part may name a parent that is listed after it.
void ModelParser::ReadNodes(Reader& root) {
  const json& groups = root.Array("groups");
  const json& drawables = root.Array("drawables");
  if (groups.size() > ModelDescription::kMaxGroups) Reader::Fail("groups", "more than 512 groups");
  if (drawables.size() > ModelDescription::kMaxDrawables) Reader::Fail("drawables", "more than 1024 drawables");
  // Both grow by one entry for each node, so entry i belongs to nodes_[i]; LinkNodes relies on
  // that.
  std::vector<std::string> parents, parentPaths;
  auto read = [&](const json& list, const char* kind, bool drawable) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = Reader::PathOf(kind, i);
      Reader in(list[i], path);
      ModelNode node;
      node.id = Reader::ToId(in.Required("id"), in.PathOf("id"));
      // Groups and drawables share this table, so a drawable cannot take a group's id; a parent's
      // name could otherwise mean two nodes.
      if (nodeIndex_.count(node.id)) Reader::Fail(path, fmt::format("\"{}\" names two parts", node.id));
      parents.push_back(in.String("parent", ""));
      parentPaths.push_back(in.PathOf("parent"));
      ModelDrawableInfo info;
      if (drawable) {
        // Both indices are the sizes before the pushes at the end of this round, so nothing may be
        // added to either list in between.
        node.drawable = static_cast<int>(out_->drawables_.size());
        info.id = node.id;
        info.node = static_cast<int>(out_->nodes_.size());
        ReadDrawable(in, info);
        // The lattice, pivot and bindings lie over the part's rectangle.
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (Vec2 v : info.vertices) {
          minX = std::min(minX, v.x), minY = std::min(minY, v.y), maxX = std::max(maxX, v.x), maxY = std::max(maxY, v.y);
        }
        // A mesh without a "rect" takes the bounds of its vertices. Each side is kept at 0.001 or
        // more, so a flat mesh has no zero height: (10, 5), (30, 5), (20, 5) gives 20 by 0.001.
        node.rect = in.Has("rect") ? ToRect(in.Required("rect"), in.PathOf("rect"))
                                   : Rect(minX, minY, std::max(maxX - minX, 1e-3f), std::max(maxY - minY, 1e-3f));
      } else if (in.Has("rect")) {
        node.rect = ToRect(in.Required("rect"), in.PathOf("rect"));
      }
      // Runs after the rectangle is known, because the default pivot is its centre, and before
      // Finish, because it reads further keys of the same object.
      ReadNode(in, node);
      in.Finish();
      // The id and index are recorded before the node is moved into the list. The drawable's
      // tables below use info.id, a separate copy that outlives that move.
      nodeIndex_[node.id] = static_cast<int>(out_->nodes_.size());
      out_->nodes_.push_back(std::move(node));
      if (drawable) {
        out_->drawableIndex_[info.id] = static_cast<int>(out_->drawables_.size());
        // Counted before info is moved away, and tested after each drawable, so reading stops at
        // the first one that passes the limit.
        out_->vertexCount_ += info.vertices.size();
        if (out_->vertexCount_ > kMaxTotalVertices) Reader::Fail(path, "the model has more than 262144 vertices");
        out_->drawables_.push_back(std::move(info));
      }
    }
  };
  read(groups, "groups", false);
  read(drawables, "drawables", true);
  LinkNodes(parents, parentPaths);
}

void ModelParser::ReadNode(Reader& in, ModelNode& node) {
  // A drawable has had its rectangle set by ReadNodes even when the file gives none. A group
  // without one pivots about the canvas origin.
  const bool hasRect = node.drawable >= 0 || in.Has("rect");
  node.pivot = in.Point("pivot", hasRect ? node.rect.center() : out_->canvas_.origin);
  // Read before the bindings: a warp key's length follows from the lattice, so a later change of
  // its size would not match the values already stored.
  if (const json* lattice = in.Find("lattice")) {
    const std::string path = in.PathOf("lattice");
    if (!lattice->is_array() || lattice->size() != 2) Reader::Fail(path, "must be [across, down]");
    node.latticeColumns = Reader::ToInteger((*lattice)[0], Reader::PathOf(path, 0), 2, ModelDescription::kMaxLattice);
    node.latticeRows = Reader::ToInteger((*lattice)[1], Reader::PathOf(path, 1), 2, ModelDescription::kMaxLattice);
  }
  node.opacity = in.Number("opacity", 1);
  if (node.opacity < 0 || node.opacity > 1) Reader::Fail(in.PathOf("opacity"), "must be 0 to 1");
  ReadBindings(in.Array("bind"), in.PathOf("bind"), node);
  // node.warps is set by ReadBindings, so this test has to follow it.
  if (node.warps && !hasRect) Reader::Fail(in.path(), "a group that warps needs a \"rect\"");
}

// Fills one drawable with its settings and its triangles, taken from "mesh" as listed or built as
// a grid over "rect". Texture coordinates are given in picture pixels and stored as fractions of
// the picture.
void ModelParser::ReadDrawable(Reader& in, ModelDrawableInfo& d) {
  d.order = in.Integer("order", 0, -1000000, 1000000);
  d.tag = in.String("tag", "");
  if (d.tag.size() > 64) Reader::Fail(in.PathOf("tag"), "is longer than 64");
  d.hit = in.Bool("hit", false);
  if (const json* color = in.Find("color")) d.color = ToColor(*color, in.PathOf("color"));
  if (const json* components = in.Find("components")) {
    if (!components->is_object()) Reader::Fail(in.PathOf("components"), "must be an object");
    d.components = *components;
  }
  // Without a texture the size stays 1 by 1, so the division below changes nothing and the default
  // "uv" covers 0 to 1.
  Vec2 textureSize{1, 1};
  if (const json* texture = in.Find("texture")) {
    const std::string name = Reader::ToString(*texture, in.PathOf("texture"));
    const auto it = textureIndex_.find(name);
    if (it == textureIndex_.end()) Reader::Fail(in.PathOf("texture"), fmt::format("no texture \"{}\" in \"textures\"", name));
    d.texture = it->second;
    const PixelTexture& picture = *out_->textures_[it->second].picture;
    textureSize = {static_cast<float>(picture.width()), static_cast<float>(picture.height())};
  }
  // Left out, "uv" is the whole picture. In a picture of 512 by 256, the rectangle [128, 64, 256,
  // 128] runs from 0.25 to 0.75 both ways once normalized.
  const Rect uv = in.Has("uv") ? ToRect(in.Required("uv"), in.PathOf("uv")) : Rect(0, 0, textureSize.x, textureSize.y);
  const auto normalized = [&](Vec2 px) { return Vec2(px.x / textureSize.x, px.y / textureSize.y); };

  if (const json* mesh = in.Find("mesh")) {
    // Has does not mark a key as read, so it can test for a conflict without hiding the key from
    // Finish.
    if (in.Has("grid")) Reader::Fail(in.path(), "takes \"grid\" or \"mesh\", not both");
    Reader m(*mesh, in.PathOf("mesh"));
    const json& vertices = m.Array("vertices");
    const json& uvs = m.Array("uvs");
    const json& triangles = m.Array("triangles");
    if (vertices.size() < 3 || vertices.size() > ModelDescription::kMaxVertices)
      Reader::Fail(m.PathOf("vertices"), "needs 3 to 4096 vertices");
    // Vertices and uvs are parallel lists, walked below with one index, so their lengths must
    // agree.
    if (uvs.size() != vertices.size()) Reader::Fail(m.PathOf("uvs"), "needs one point a vertex");
    if (triangles.empty() || triangles.size() > 2 * ModelDescription::kMaxVertices)
      Reader::Fail(m.PathOf("triangles"), "needs 1 to 8192 triangles");
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      d.vertices.push_back(Reader::ToPoint(vertices[i], Reader::PathOf(m.PathOf("vertices"), i)));
      d.uvs.push_back(normalized(Reader::ToPoint(uvs[i], Reader::PathOf(m.PathOf("uvs"), i))));
    }
    // Triangle corners must lie in 0 to last. With at most 4096 vertices that is 4095 or less, so
    // the cast to 16 bits loses nothing.
    const int last = static_cast<int>(vertices.size()) - 1;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      const std::string path = Reader::PathOf(m.PathOf("triangles"), i);
      if (!triangles[i].is_array() || triangles[i].size() != 3) Reader::Fail(path, "must be [a, b, c]");
      for (std::size_t k = 0; k < 3; ++k)
        d.indices.push_back(static_cast<std::uint16_t>(Reader::ToInteger(triangles[i][k], Reader::PathOf(path, k), 0, last)));
    }
    m.Finish();
    if (in.Has("rect")) in.Find("rect");
    return;
  }
  if (!in.Has("rect")) Reader::Fail(in.path(), "needs \"rect\" (or a \"mesh\")");
  const Rect rect = ToRect(in.Required("rect"), in.PathOf("rect"));
  // The default of 4 by 4 cells makes 25 vertices and 96 indices, six for each cell.
  int columns = 4, rows = 4;
  if (const json* grid = in.Find("grid")) {
    const std::string path = in.PathOf("grid");
    if (!grid->is_array() || grid->size() != 2) Reader::Fail(path, "must be [across, down]");
    columns = Reader::ToInteger((*grid)[0], Reader::PathOf(path, 0), 1, ModelDescription::kMaxGrid);
    rows = Reader::ToInteger((*grid)[1], Reader::PathOf(path, 1), 1, ModelDescription::kMaxGrid);
  }
  // The bounds are inclusive because n cells have n + 1 edges. Vertices go row by row, so vertex
  // (i, j) lands at j * (columns + 1) + i, the formula the index loop below uses; swapping the two
  // loops would break it.
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const float fx = static_cast<float>(i) / static_cast<float>(columns);
      const float fy = static_cast<float>(j) / static_cast<float>(rows);
      // The same fractions place the point in the rectangle and in the picture. They run from 0 to
      // exactly 1, so the outer vertices cover the full extent of both.
      d.vertices.push_back({rect.x + rect.width * fx, rect.y + rect.height * fy});
      d.uvs.push_back(normalized({uv.x + uv.width * fx, uv.y + uv.height * fy}));
    }
  }
  // Each cell as corners 0, 1, 2, 2, 3, 0: the renderers know such a pair for a quad.
  const int stride = columns + 1;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // With 4 columns the stride is 5, and cell (0, 0) becomes 0, 1, 6, 6, 5, 0.
      const auto v = [&](int x, int y) { return static_cast<std::uint16_t>(y * stride + x); };
      d.indices.insert(d.indices.end(), {v(i, j), v(i + 1, j), v(i + 1, j + 1), v(i + 1, j + 1), v(i, j + 1), v(i, j)});
    }
  }
}

// Each item ties one parameter to one or more properties, and each property becomes a ModelBinding
// of its own. Its key positions go to at and its values to one flat list, width numbers a key, so
// key k starts at k * width.
void ModelParser::ReadBindings(const json& list, const std::string& path, ModelNode& node) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string itemPath = Reader::PathOf(path, i);
    if (!list[i].is_object()) Reader::Fail(itemPath, "must be an object");
    // A missing "parameter" is handed on as a JSON null, together with the path where it was
    // expected.
    const int parameter = Parameter(list[i].contains("parameter") ? list[i].at("parameter") : json(),
                                    itemPath + ".parameter");
    bool any = false;
    for (const auto& [key, keys] : list[i].items()) {
      if (key == "parameter") continue;
      const std::string keyPath = itemPath + "." + key;
      // "scale" is read once as ScaleX and copied to ScaleY further down, so both axes share the
      // same keys.
      const bool uniform = key == "scale";
      const std::optional<ModelProperty> property = uniform ? ModelProperty::ScaleX : PropertyNamed(key);
      if (!property) Reader::Fail(itemPath, fmt::format("unknown key \"{}\"", key));
      if (!keys.is_array() || keys.empty()) Reader::Fail(keyPath, "needs a list of [parameter value, value] keys");
      ModelBinding b;
      b.parameter = parameter;
      b.property = *property;
      // A warp key holds an x and a y for each lattice point: a lattice of 3 by 3 needs 18
      // numbers, and two such keys make 36 values. Other properties take one number a key.
      b.width = b.property == ModelProperty::Warp ? 2 * node.latticeColumns * node.latticeRows : 1;
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string kp = Reader::PathOf(keyPath, k);
        if (!keys[k].is_array() || keys[k].size() != 2) Reader::Fail(kp, "must be [parameter value, value]");
        b.at.push_back(Reader::ToNumber(keys[k][0], kp));
        // A warp value is a list or an object, not a number, so it is appended by ReadWarpKey and
        // skips the scalar checks below.
        if (b.property == ModelProperty::Warp) {
          ReadWarpKey(keys[k][1], kp, node, b.values);
          continue;
        }
        const float value = Reader::ToNumber(keys[k][1], kp);
        if (b.property == ModelProperty::Visible && value != 0 && value != 1) Reader::Fail(kp, "visible is 0 or 1");
        if (b.property == ModelProperty::Opacity && (value < 0 || value > 1)) Reader::Fail(kp, "opacity is 0 to 1");
        b.values.push_back(value);
      }
      CheckRising(b.at, keyPath);
      // Once set, it stays set: a later binding without a warp must not clear it, as ReadNode asks
      // for a rectangle by it.
      node.warps = node.warps || b.property == ModelProperty::Warp;
      if (uniform) {
        // The copy is taken while b is still whole; the push after this block moves b away.
        ModelBinding y = b;
        y.property = ModelProperty::ScaleY;
        node.bindings.push_back(std::move(y));
      }
      node.bindings.push_back(std::move(b));
      any = true;
    }
    // Reached with any false when the item holds nothing but "parameter", which would otherwise be
    // dropped silently.
    if (!any) Reader::Fail(itemPath, "binds no property");
  }
}

// Appends one key's offsets to out, which already holds the earlier keys. The value is either a
// full list with one [x, y] for each point, or an object that names just the points that move.
void ModelParser::ReadWarpKey(const json& value, const std::string& path, const ModelNode& node, std::vector<float>& out) {
  const std::size_t points = static_cast<std::size_t>(node.latticeColumns * node.latticeRows);
  const std::size_t first = out.size();
  // The new part starts as zeros, so points the object form leaves out do not move. On a lattice
  // of 3 by 3, {"4": [0, -5]} sets the numbers at first + 8 and first + 9 and leaves the other 16
  // at zero.
  out.resize(first + 2 * points, 0.0f);
  if (value.is_array()) {
    if (value.size() != points) Reader::Fail(path, fmt::format("the lattice has {} points", points));
    for (std::size_t p = 0; p < points; ++p) {
      const Vec2 d = Reader::ToPoint(value[p], Reader::PathOf(path, p));
      out[first + 2 * p] = d.x, out[first + 2 * p + 1] = d.y;
    }
    return;
  }
  if (!value.is_object()) Reader::Fail(path, "must list the lattice's offsets");
  for (const auto& [key, offset] : value.items()) {
    std::size_t p = 0;
    // Only plain digits count, so "-1" and "+1" are refused, and at most four of them, so
    // std::stoi cannot overflow.
    const bool number = !key.empty() && key.size() <= 4 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number) p = static_cast<std::size_t>(std::stoi(key));
    if (!number || p >= points) Reader::Fail(path, fmt::format("no lattice point \"{}\" (0 to {})", key, points - 1));
    const Vec2 d = Reader::ToPoint(offset, path + "." + key);
    out[first + 2 * p] = d.x, out[first + 2 * p + 1] = d.y;
  }
}

// Resolves parent names once all nodes exist, then derives the orders that depend on the tree.
// Both lists must be as long as nodes_ and in the same order.
void ModelParser::LinkNodes(const std::vector<std::string>& parents, const std::vector<std::string>& parentPaths) {
  auto& nodes = out_->nodes_;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (parents[i].empty()) continue;
    const auto it = nodeIndex_.find(parents[i]);
    if (it == nodeIndex_.end()) Reader::Fail(parentPaths[i], fmt::format("no group or drawable \"{}\"", parents[i]));
    nodes[i].parent = it->second;
  }
  std::vector<int> depth(nodes.size(), 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    int d = 0;
    // Counts the steps up to the root. A loop has no root, so it runs past the limit and fails
    // there without a search of its own; a part that names itself fails the same way. The parent
    // walk that builds the chains below can then count on an end.
    for (int p = nodes[i].parent; p >= 0; p = nodes[static_cast<std::size_t>(p)].parent) {
      if (++d > ModelDescription::kMaxDepth)
        Reader::Fail(parentPaths[i], fmt::format("the parents of \"{}\" loop or lie deeper than 32", nodes[i].id));
    }
    depth[i] = d;
  }
  out_->nodeOrder_.resize(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) out_->nodeOrder_[i] = static_cast<int>(i);
  // Sorting by depth puts a parent ahead of its children, and the stable sort keeps file order
  // within a depth. If node 1 hangs on node 2 and node 2 on node 0, the depths are 0, 2, 1 and the
  // order is 0, 2, 1.
  std::stable_sort(out_->nodeOrder_.begin(), out_->nodeOrder_.end(), [&](int a, int b) { return depth[a] < depth[b]; });
  // The chain starts with the drawable's own node and ends at its root, the opposite direction to
  // nodeOrder_.
  for (ModelDrawableInfo& d : out_->drawables_)
    for (int n = d.node; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) d.chain.push_back(n);
}

// Each entry yields a ModelMotion for out_ and an AnimatorState for the caller, with the same
// name, length and loop flag. Both are appended in step, so motion i and state i belong together.
void ModelParser::ReadMotions(Reader& root, std::vector<AnimatorState>& states) {
  const json& list = root.Array("motions");
  if (list.size() > ModelDescription::kMaxMotions) Reader::Fail("motions", "more than 256 motions");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = Reader::PathOf("motions", i);
    Reader in(list[i], path);
    ModelMotion motion;
    motion.name = Reader::ToId(in.Required("name"), in.PathOf("name"));
    if (out_->motionIndex_.count(motion.name)) Reader::Fail(path, fmt::format("motion \"{}\" is listed twice", motion.name));
    motion.length = in.RequiredNumber("length");
    if (!(motion.length > 0 && motion.length <= 600)) Reader::Fail(in.PathOf("length"), "must be above 0 and at most 600 seconds");
    motion.loop = in.Bool("loop", false);
    motion.fadeIn = in.Number("fadeIn", 0.25f);
    if (motion.fadeIn < 0 || motion.fadeIn > 10) Reader::Fail(in.PathOf("fadeIn"), "must be 0 to 10 seconds");
    AnimatorState state{motion.name, motion.length, motion.loop, 1, in.String("speedParameter", ""), {}};
    const json& events = in.Array("events");
    for (std::size_t e = 0; e < events.size(); ++e) {
      Reader event(events[e], Reader::PathOf(in.PathOf("events"), e));
      const float time = event.RequiredNumber("time");
      if (time < 0 || time > 1) Reader::Fail(event.PathOf("time"), "is a normalized time, 0 to 1");
      state.events.push_back({time, event.RequiredString("name")});
      event.Finish();
    }
    const json& curves = in.Array("curves");
    for (std::size_t c = 0; c < curves.size(); ++c) {
      Reader curve(curves[c], Reader::PathOf(in.PathOf("curves"), c));
      ModelCurve mc;
      mc.parameter = Parameter(curve.Required("parameter"), curve.PathOf("parameter"));
      const std::string interpolation = curve.String("interpolation", "smooth");
      if (interpolation == "smooth") {
        mc.interpolation = CurveInterpolation::Smooth;
      } else if (interpolation == "linear") {
        mc.interpolation = CurveInterpolation::Linear;
      } else if (interpolation == "step") {
        mc.interpolation = CurveInterpolation::Step;
      } else {
        Reader::Fail(curve.PathOf("interpolation"), "is smooth, linear or step");
      }
      // The reference stays valid because parameters_ no longer grows once ReadParameters is done.
      const ModelParameterInfo& parameter = out_->parameters_[static_cast<std::size_t>(mc.parameter)];
      const json& keys = curve.Required("keys");
      const std::string keysPath = curve.PathOf("keys");
      if (!keys.is_array() || keys.empty()) Reader::Fail(keysPath, "needs a list of [time, value] keys");
      std::vector<float> times;
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string kp = Reader::PathOf(keysPath, k);
        const Vec2 key = Reader::ToPoint(keys[k], kp);
        // A key's x is a fraction of the motion's length: 0.5 in a motion of 4 seconds means 2
        // seconds.
        if (key.x < 0 || key.x > 1) Reader::Fail(kp, "times are normalized, 0 to 1");
        // A value that Clamp would change lies outside the range, and it is refused instead of
        // being bent to fit.
        if (key.y != parameter.Clamp(key.y))
          Reader::Fail(kp, fmt::format("{} lies outside \"{}\" ({} to {})", key.y, parameter.id, parameter.minimum, parameter.maximum));
        times.push_back(key.x);
        mc.keys.push_back(key);
      }
      CheckRising(times, keysPath);
      curve.Finish();
      motion.curves.push_back(std::move(mc));
    }
    in.Finish();
    out_->motionIndex_[motion.name] = static_cast<int>(out_->motions_.size());
    out_->motions_.push_back(std::move(motion));
    states.push_back(std::move(state));
  }
}

void ModelParser::ReadAnimator(Reader& root, std::vector<AnimatorState> states) {
  const json* animator = root.Find("animator");
  // A model with neither motions nor an animator is valid and gets no controller.
  if (!animator && states.empty()) return;
  // Motions alone are enough for an animator: the empty object stands in for the section. It is a
  // named local because source and the reader refer to it.
  const json empty = json::object();
  const json& source = animator ? *animator : empty;
  Reader in(source, "animator");
  // These calls only mark the keys as known, so that Finish refuses others;
  // AnimatorController::FromJson reads the values.
  in.Find("default");
  in.Find("parameters");
  in.Find("transitions");
  in.Finish();
  if (states.empty()) Reader::Fail("animator", "needs \"motions\" for its states");
  // A model's "*" transitions may restart their motion unless they say otherwise: the same
  // motion asked for twice plays twice.
  json machine = source;
  // The edit is made on a copy, as the document is const here. A missing "from" counts as "*", and
  // an explicit "toSelf" is kept, whether true or false. Entries that are not objects are skipped,
  // since value() would throw on them, and are left for FromJson to judge.
  if (machine.contains("transitions") && machine["transitions"].is_array())
    for (json& t : machine["transitions"])
      if (t.is_object() && t.value("from", json("*")) == "*" && !t.contains("toSelf")) t["toSelf"] = true;
  try {
    out_->animator_ = AnimatorController::FromJson(machine, std::move(states));
  } catch (const json::exception& e) {
    Reader::Fail("animator", fmt::format("a value of the wrong type ({})", e.what()));
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    // Fail writes the path "animator" itself, so the same prefix, ten characters long, is cut to
    // avoid naming it twice.
    if (message.starts_with("animator: ")) message.erase(0, 10);
    Reader::Fail("animator", message);
  }
}

// Stores each expression's entries with parameter indices in place of ids, in the order of the
// file.
void ModelParser::ReadExpressions(Reader& root) {
  const json& list = root.Array("expressions");
  if (list.size() > ModelDescription::kMaxExpressions) Reader::Fail("expressions", "more than 128 expressions");
  for (std::size_t i = 0; i < list.size(); ++i) {
    Reader in(list[i], Reader::PathOf("expressions", i));
    ModelExpression e;
    e.name = in.RequiredString("name");
    e.fadeIn = in.Number("fadeIn", 0.15f);
    if (e.fadeIn < 0 || e.fadeIn > 10) Reader::Fail(in.PathOf("fadeIn"), "must be 0 to 10 seconds");
    const json& entries = in.Array("parameters");
    for (std::size_t k = 0; k < entries.size(); ++k) {
      Reader entry(entries[k], Reader::PathOf(in.PathOf("parameters"), k));
      ModelExpression::Entry x;
      x.parameter = Parameter(entry.Required("id"), entry.PathOf("id"));
      x.value = entry.RequiredNumber("value");
      // Left out, the blend is add. An unknown word is refused, so a typing error cannot quietly
      // become the default.
      const std::string blend = entry.String("blend", "add");
      if (blend == "add") {
        x.blend = ExpressionBlend::Add;
      } else if (blend == "multiply") {
        x.blend = ExpressionBlend::Multiply;
      } else if (blend == "overwrite") {
        x.blend = ExpressionBlend::Overwrite;
      } else {
        Reader::Fail(entry.PathOf("blend"), "is add, multiply or overwrite");
      }
      entry.Finish();
      e.entries.push_back(x);
    }
    in.Finish();
    out_->expressions_.push_back(std::move(e));
  }
}

// Each of the three sections may be absent. Without "mouth", mouth_ keeps its initial state, and
// ModelMouthController::Apply does nothing while the parameter there is negative.
void ModelParser::ReadMouthBlinkBreath(Reader& root) {
  if (const json* mouth = root.Find("mouth")) {
    Reader in(*mouth, "mouth");
    ModelMouth& m = out_->mouth_;
    m.parameter = Parameter(in.Required("parameter"), "mouth.parameter");
    m.gain = in.Number("gain", 8);
    m.smoothing = in.Number("smoothing", 0.4f);
    if (m.gain < 0) Reader::Fail("mouth.gain", "must not be negative");
    if (m.smoothing < 0 || m.smoothing >= 1) Reader::Fail("mouth.smoothing", "must be 0 to below 1");
    // The words differ by section: here the default is "override", in "breath" it is "overwrite",
    // and in expressions "add". One section's word for replacing is an error in the other.
    const std::string blend = in.String("blend", "override");
    if (blend != "override" && blend != "max") Reader::Fail("mouth.blend", "is override or max");
    m.blend = blend == "max" ? MouthBlend::Max : MouthBlend::Override;
    in.Finish();
  }
  if (const json* blink = root.Find("blink")) {
    Reader in(*blink, "blink");
    ModelBlink& b = out_->blink_;
    const json& ids = in.Array("parameters");
    for (std::size_t i = 0; i < ids.size(); ++i) b.parameters.push_back(Parameter(ids[i], Reader::PathOf("blink.parameters", i)));
    b.interval = in.Number("interval", 4);
    b.closing = in.Number("closing", 0.08f);
    b.closed = in.Number("closed", 0.05f);
    b.opening = in.Number("opening", 0.12f);
    // Closing, closed and opening together must stay below the interval, so that one blink ends
    // before the next is due. The defaults add up to 0.25 against 4; an interval of exactly 0.25
    // would be refused.
    if (!(b.interval > 0) || b.closing < 0 || b.closed < 0 || b.opening < 0 ||
        b.closing + b.closed + b.opening >= b.interval)
      Reader::Fail("blink", "needs a positive interval longer than the blink");
    in.Finish();
  }
  // Unlike mouth and blink, this is a list, so several parameters can breathe, each with its own
  // period and blend.
  const json& breath = root.Array("breath");
  for (std::size_t i = 0; i < breath.size(); ++i) {
    Reader in(breath[i], Reader::PathOf("breath", i));
    ModelBreath b;
    b.parameter = Parameter(in.Required("parameter"), in.PathOf("parameter"));
    b.period = in.Number("period", 3.5f);
    b.amplitude = in.Number("amplitude", 0.5f);
    b.center = in.Number("center", 0.5f);
    const std::string blend = in.String("blend", "overwrite");
    if (blend != "overwrite" && blend != "add") Reader::Fail(in.PathOf("blend"), "is overwrite or add");
    b.additive = blend == "add";
    if (!(b.period > 0)) Reader::Fail(in.PathOf("period"), "must be positive");
    in.Finish();
    out_->breath_.push_back(b);
  }
}

}  // namespace nk
