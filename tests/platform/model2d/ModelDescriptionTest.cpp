/*
 * Checks how a model description is read from JSON and how the description and its pictures are
 * packed into one binary bundle. A small valid model is read and its derived data compared; then a
 * table of broken texts, most of them that model with one edit, must each fail with a message that
 * names the fault. The bundle tests write, read back and load the same model, then cut or damage
 * the bytes. All failures are expected as ModelFormatError whose text names the model, so any
 * other exception type fails the test.
 */
#include "platform/model2d/ModelDescription.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelFormatError.h"
#include "tests/support/TinyModel.h"

namespace nk {
namespace {

using nlohmann::json;

// Returns the parser's complaint, or "(parsed)" if there was none. That text holds neither the
// model's name nor an expected phrase, so a broken file that is accepted fails the table below.
// Only ModelFormatError is caught; another exception ends the test.
std::string Message(const std::string& text) {
  // Stands in for the picture store: names beginning with 01 have a picture, the rest give null,
  // which is how the parser learns that a picture is missing.
  const auto pictures = [](const std::string& name) -> std::shared_ptr<PixelTexture> {
    return name.starts_with("01") ? test::TinyModelPicture(name) : nullptr;
  };
  try {
    ModelDescription::Parse("broken", text, pictures);
  } catch (const ModelFormatError& e) {
    return e.what();
  }
  return "(parsed)";
}

// The tiny model with one change made to its parsed JSON.
std::string Edited(const std::function<void(json&)>& edit) {
  // Parsed anew for each call, so one case's edit never reaches the next.
  json j = json::parse(test::TinyModelJson());
  edit(j);
  return j.dump();
}

TEST(ModelDescription, ReadsTheTinyModel) {
  const auto model = test::TinyModel();
  EXPECT_EQ(model->name(), "01010201");
  EXPECT_EQ(model->drawables().size(), 8u);
  EXPECT_EQ(model->motions().size(), 10u);
  EXPECT_EQ(model->textures()[0].name, "01010201_01");
  // Checked before the cast below: a negative index turned into size_t would become a huge one.
  ASSERT_GE(model->ParameterIndex("Param00020301"), 0);
  EXPECT_EQ(model->parameters()[static_cast<std::size_t>(model->ParameterIndex("Param00020301"))].defaultValue, 1);
  const ModelDrawableInfo& mouth = model->drawables()[static_cast<std::size_t>(model->DrawableIndex("Mouth"))];
  // Four cells a side need 5 x 5 = 25 points.
  EXPECT_EQ(mouth.vertices.size(), 25u) << "a 4 x 4 grid by default";
  // 16 cells of two triangles with three corners each: 16 * 2 * 3 = 96.
  EXPECT_EQ(mouth.indices.size(), 96u);
  // The chain starts at the drawable itself and goes outward to the root, as indices into nodes(),
  // so chain[1] is the direct parent.
  ASSERT_EQ(mouth.chain.size(), 3u) << "Mouth, Head, Body";
  EXPECT_EQ(model->nodes()[static_cast<std::size_t>(mouth.chain[1])].id, "Head");
  // An assertion that stops the test, because the next line reads through it.
  ASSERT_TRUE(model->animator());
  EXPECT_EQ(model->animator()->FindState("mot_003")->speedParameter, "Speed");
  // Component settings are kept as JSON under the component's name.
  EXPECT_EQ(model->components()["MotionManager"]["defaultAnimName"], "mot_");
  const ModelDrawableInfo& torso = model->drawables()[0];
  EXPECT_TRUE(torso.components.contains("TextureSetting"));
}

TEST(ModelDescription, RefusesBrokenFilesNamingWhatIsWrong) {
  // Each row is a text and a phrase its error must contain. The first rows are raw texts that fail
  // before a whole model could be read; the edited ones change a valid model in one place, so the
  // complaint can be traced to that change. Phrases with a path, such as parameters[0].default,
  // also pin that the message says where the fault is.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"", "not JSON"},
      {"{\"format\": 1", "not JSON"},
      {"[]", "must be an object"},
      {std::string(100, '[') + std::string(100, ']'), "nests deeper"},
      {"{\"format\": 2}", "format: must be 1"},
      {"{\"format\": 1}", "needs \"canvas\""},
      {Edited([](json& j) { j["colour"] = 1; }), "unknown key \"colour\""},
      {Edited([](json& j) { j["canvas"]["width"] = 0; }), "canvas.width: must be 1 to 8192"},
      {Edited([](json& j) { j["textures"].push_back("nothing_here"); }), "no picture \"nothing_here\""},
      {Edited([](json& j) { j["textures"].push_back("01_face"); }), "listed twice"},
      {Edited([](json& j) { j["parameters"][0]["min"] = 40; }), "\"min\" must be below \"max\""},
      {Edited([](json& j) { j["parameters"][0]["default"] = 99; }), "parameters[0].default: must lie within"},
      {Edited([](json& j) { j["parameters"][1]["id"] = "ParamAngleX"; }), "parameter \"ParamAngleX\" is listed twice"},
      {Edited([](json& j) { j["parameters"][0]["id"] = "bad id!"; }), "is no id"},
      {Edited([](json& j) { j["drawables"][1]["parent"] = "Nobody"; }), "drawables[1].parent: no group or drawable \"Nobody\""},
      {Edited([](json& j) { j["groups"][0]["parent"] = "Head"; }), "loop"},
      {Edited([](json& j) { j["drawables"][1]["id"] = "Head"; }), "\"Head\" names two parts"},
      {Edited([](json& j) { j["drawables"][1]["texture"] = "01_hair"; }), "no texture \"01_hair\""},
      {Edited([](json& j) { j["drawables"][1].erase("rect"); }), "needs \"rect\""},
      {Edited([](json& j) { j["drawables"][1]["rect"] = {0, 0, 0, 5}; }), "positive width"},
      {Edited([](json& j) { j["drawables"][1]["grid"] = {0, 3}; }), "grid[0]: must be 1 to 32"},
      {Edited([](json& j) {
         // The drawable now has a grid and a mesh at once, and either would give it its points.
         j["drawables"][1]["grid"] = {2, 2};
         // nlohmann's braces make an object out of a list whose entries are all pairs beginning
         // with a string, and an array otherwise. So the outer braces are an object with three
         // keys and the inner ones are lists of points. The mesh is sound in itself: three
         // vertices, and indices 0 to 2.
         j["drawables"][1]["mesh"] = {{"vertices", {{0, 0}, {1, 0}, {0, 1}}}, {"uvs", {{0, 0}, {1, 0}, {0, 1}}}, {"triangles", {{0, 1, 2}}}};
       }),
       "not both"},
      {Edited([](json& j) {
         // The mesh takes the place of the rectangle, so that the check gets as far as the
         // triangle's corners.
         j["drawables"][1].erase("rect");
         // Three vertices allow the indices 0 to 2. The 7 is the third corner of the first
         // triangle, hence triangles[0][2] in the message.
         j["drawables"][1]["mesh"] = {{"vertices", {{0, 0}, {1, 0}, {0, 1}}}, {"uvs", {{0, 0}, {1, 0}, {0, 1}}}, {"triangles", {{0, 1, 7}}}};
       }),
       "triangles[0][2]: must be 0 to 2"},
      {Edited([](json& j) { j["drawables"][2]["bind"][0]["parameter"] = "ParamNope"; }), "no parameter \"ParamNope\""},
      {Edited([](json& j) { j["drawables"][2]["bind"][0]["scaleY"] = {{1, 1}, {0, 0.2}}; }), "keys must rise"},
      {Edited([](json& j) { j["drawables"][2]["bind"][0]["wobble"] = {{0, 1}}; }), "unknown key \"wobble\""},
      {Edited([](json& j) { j["drawables"][4]["bind"][0]["visible"] = {{0, 0.5}}; }), "visible is 0 or 1"},
      {Edited([](json& j) { j["drawables"][0]["bind"][0]["warp"][1][1] = {{"9", {1, 1}}}; }), "no lattice point \"9\""},
      {Edited([](json& j) { j["drawables"][0]["bind"][0]["warp"][1][1] = {{1, 1}}; }), "the lattice has 4 points"},
      {Edited([](json& j) { j["groups"][0]["bind"] = {{{"parameter", "ParamBend"}, {"warp", {{0, {{"0", {1, 1}}}}}}}}; }),
       "a group that warps needs a \"rect\""},
      {Edited([](json& j) { j["motions"][1]["length"] = -1; }), "motions[1].length"},
      {Edited([](json& j) { j["motions"][1]["events"][0]["time"] = 2; }), "normalized time"},
      {Edited([](json& j) { j["motions"][1]["curves"][0]["keys"][1][1] = 90; }), "lies outside \"ParamAngleX\""},
      {Edited([](json& j) { j["motions"][1]["curves"][0]["interpolation"] = "bouncy"; }), "smooth, linear or step"},
      {Edited([](json& j) { j["motions"][1]["name"] = "mot_001"; }), "motion \"mot_001\" is listed twice"},
      {Edited([](json& j) { j["motions"][1]["speedParameter"] = "Fast"; }), "animator: state 'mot_002' needs a float parameter"},
      {Edited([](json& j) { j["animator"]["transitions"][0]["to"] = "mot_999"; }), "animator: no state 'mot_999'"},
      {Edited([](json& j) { j["animator"]["states"] = json::array(); }), "animator: unknown key \"states\""},
      // Values of the wrong JSON type inside the animator are the format's errors too.
      {Edited([](json& j) { j["animator"]["transitions"][0]["from"] = 5; }), "animator"},
      {Edited([](json& j) { j["animator"]["transitions"][0]["to"] = json::array(); }), "animator"},
      {Edited([](json& j) { j["animator"]["default"] = 1.5; }), "animator"},
      {Edited([](json& j) { j["expressions"][1]["parameters"][0]["blend"] = "screen"; }), "add, multiply or overwrite"},
      {Edited([](json& j) { j["mouth"]["smoothing"] = 1; }), "mouth.smoothing"},
      {Edited([](json& j) { j["blink"]["interval"] = 0.1; }), "blink: needs a positive interval"},
      {Edited([](json& j) { j["components"] = 3; }), "components: must be an object"},
      {Edited([](json& j) { j["drawables"][0]["color"] = "blue"; }), "#RRGGBB"},
  };
  for (const auto& c : cases) {
    const std::string message = Message(c.text);
    // The name given to Parse has to appear in each message, so that a log with many models shows
    // which one is broken.
    EXPECT_NE(message.find("model \"broken\""), std::string::npos) << message;
    // Only a part of the message is compared, so its wording around the phrase may change.
    EXPECT_NE(message.find(c.says), std::string::npos) << "expected \"" << c.says << "\" in: " << message;
  }
}

TEST(ModelBundle, ReadsBackWhatItWrites) {
  const ModelBundleContents contents = test::TinyModelBundleContents();
  const std::vector<std::uint8_t> bytes = ModelBundle::Write(contents);
  // Read only unpacks the bundle, so its result can be compared with what was written; Load below
  // also parses the description and decodes the pictures.
  const ModelBundleContents back = ModelBundle::Read(bytes);
  EXPECT_EQ(back.description, contents.description);
  EXPECT_EQ(back.pictures, contents.pictures);
  const auto model = ModelBundle::Load("01010201", bytes);
  EXPECT_EQ(model->textures()[1].picture->width(), 4);
  EXPECT_EQ(model->textures()[1].picture->name(), "01_face") << "a picture is named after its texture";
}

TEST(ModelBundle, EveryTruncationAndBrokenPictureIsAClearError) {
  std::vector<std::uint8_t> bytes = test::TinyModelBundle();
  // The step grows with the size: each length up to 16 is tried, then 18, 20 and so on, and near
  // 160 every eleventh. The start of the bundle is covered byte by byte without loading it once
  // for each length. The full size is never reached, so each load has to fail.
  for (std::size_t size = 0; size < bytes.size(); size += 1 + size / 16) {
    try {
      // The span views the first bytes of the full bundle without copying them.
      ModelBundle::Load("cut", std::span(bytes.data(), size));
      // Records the failure and goes on, so one run shows each length that loads.
      ADD_FAILURE() << "a bundle cut at " << size << " loaded";
    } catch (const ModelFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("model \"cut\""), std::string::npos) << e.what();
    }
  }
  // The opposite of a cut: the bundle is whole but one byte too long. Leftover bytes are an error,
  // not ignored.
  bytes.push_back(0);
  EXPECT_THROW(ModelBundle::Read(bytes), ModelFormatError) << "bytes after the last entry";

  ModelBundleContents contents = test::TinyModelBundleContents();
  // The picture is cut before packing, so the bundle around it is consistent and the fault lies in
  // the picture alone. The message must name that picture.
  contents.pictures[1].second.resize(20);
  try {
    ModelBundle::Load("01010201", ModelBundle::Write(contents));
    ADD_FAILURE() << "a broken picture loaded";
  } catch (const ModelFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("picture \"01_face\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace nk
