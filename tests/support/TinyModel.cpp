/*
 * Builds a small animated model twice over: as JSON text and as 4 x 4 pictures for its textures.
 * Both take their names from TextureNames, so each texture the description lists has a picture.
 * TinyModel parses the text directly with TinyModelPicture as the source of textures, while
 * TinyModelBundle packs the same text with the pictures encoded as PNG.
 */
#include "tests/support/TinyModel.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/PngCodec.h"

namespace nk::test {
namespace {

using Json = nlohmann::ordered_json;

// The name alone decides the colour. "01010201_01" has 11 characters with an underscore at index 8
// and is blue, so a model name needs eight characters for blue clothes. "01_acc_tex_20301" is red,
// and what is left, such as "01_face", is beige.
Rgba8 ColourOf(const std::string& name) {
  if (name.find("_acc_tex_") != std::string::npos) return {220, 40, 60, 255};
  if (name.size() == 11 && name[8] == '_') return {40, 80, 200, 255};
  return {240, 210, 180, 255};
}

// For "01010201" this gives "01010201_01", "01_face" and "01_acc_tex_20301". The order matters:
// TinyModelJson picks clothes, face and accessory by index 0, 1 and 2.
std::vector<std::string> TextureNames(const std::string& model) {
  const std::string c = model.substr(0, 2);
  return {model + "_01", c + "_face", c + "_acc_tex_20301"};
}

Json Drawable(const std::string& id, const std::string& parent, const std::string& texture, Json rect, int order) {
  Json d = {{"id", id}, {"parent", parent}, {"rect", std::move(rect)}, {"order", order}};
  // The hit areas pass an empty name and get no texture key at all.
  if (!texture.empty()) d["texture"] = texture;
  return d;
}

// The keys give 1 at parameter value 0 and 0 at 0.5. The two users start on opposite sides: the
// hat's parameter defaults to 1, the glasses' to 0.
Json Visible(const std::string& parameter) {
  return Json::array({{{"parameter", parameter}, {"visible", Json::array({{0, 1}, {0.5, 0}})}}});
}

}  // namespace

std::string TinyModelJson(const std::string& name) {
  const std::vector<std::string> tex = TextureNames(name);
  Json parameters = Json::array();
  auto parameter = [&](const std::string& id, float min, float max, float def) {
    parameters.push_back({{"id", id}, {"min", min}, {"max", max}, {"default", def}});
  };
  parameter("ParamAngleX", -30, 30, 0);
  parameter("ParamBodyX", -10, 10, 0);
  parameter("ParamMouthOpenY", 0, 1, 0);
  parameter("ParamCheek", 0, 1, 0);
  // Unlike the other face parameters this one rests at 1; the "wink" expression overwrites it with
  // 0.
  parameter("ParamEyeLOpen", 0, 1, 1);
  parameter("ParamBreath", 0, 1, 0);
  parameter("ParamBend", 0, 1, 0);
  parameter("ParamSway", -1, 1, 0);
  // All four default to 1, but only Param00020301 is bound to a drawable, the hat.
  for (const char* accessory : {"Param00020301", "Param00020306", "Param00030101", "Param00050201"})
    parameter(accessory, 0, 1, 1);
  parameter("ParamMegane1", 0, 1, 0);
  parameter("ParamEarring", 0, 1, 0);

  Json drawables = Json::array();
  // A rect is x, y, width and height in canvas pixels, with y running down. Here x 60 to 140
  // around the centre at 100, at 100 pixels a unit, gives -0.4 to 0.4, and y 100 to 200 gives 0 to
  // -1.
  Json torso = Drawable("Torso", "Body", tex[0], {60, 100, 80, 100}, 100);
  torso["components"] = {{"TextureSetting", {{"checkID", true}, {"loadEndCheck", true}}}};
  torso["grid"] = {2, 2};
  torso["lattice"] = {2, 2};
  // At ParamBend 0 the empty object moves no point; at 1 the points keyed 2 and 3 are offset by
  // 20, 0.
  torso["bind"] = Json::array({{{"parameter", "ParamBend"}, {"warp", Json::array({{0, Json::object()}, {1, {{"2", {20, 0}}, {"3", {20, 0}}}}})}}});
  drawables.push_back(torso);
  drawables.push_back(Drawable("Face", "Head", tex[1], {60, 20, 80, 80}, 200));
  Json mouth = Drawable("Mouth", "Head", tex[1], {90, 70, 20, 10}, 210);
  // At 0 the mouth keeps a fifth of its height, so a closed mouth does not vanish.
  mouth["bind"] = Json::array({{{"parameter", "ParamMouthOpenY"}, {"scaleY", Json::array({{0, 0.2}, {1, 1}})}}});
  drawables.push_back(mouth);
  // The cheek is listed after the mouth but has the lower order, 205 against 210: the list is not
  // sorted by order.
  Json cheek = Drawable("Cheek", "Head", tex[1], {70, 60, 60, 10}, 205);
  cheek["bind"] = Json::array({{{"parameter", "ParamCheek"}, {"opacity", Json::array({{0, 0}, {1, 1}})}}});
  drawables.push_back(cheek);
  Json hat = Drawable("Hat", "Head", tex[2], {60, 0, 80, 30}, 300);
  hat["bind"] = Visible("Param00020301");
  hat["components"] = {{"AccessoryTextureChange", Json::object()}};
  drawables.push_back(hat);
  Json glasses = Drawable("Glasses", "Head", tex[1], {65, 45, 70, 15}, 250);
  glasses["bind"] = Visible("ParamMegane1");
  drawables.push_back(glasses);
  // This area covers hat and face together, y 0 to 100, and ends where HitBody begins.
  Json hitHead = Drawable("HitHead", "Head", "", {60, 0, 80, 100}, 1000);
  hitHead["tag"] = "Head", hitHead["hit"] = true;
  drawables.push_back(hitHead);
  Json hitBody = Drawable("HitBody", "Body", "", {60, 100, 80, 100}, 900);
  hitBody["tag"] = "Body", hitBody["hit"] = true;
  drawables.push_back(hitBody);

  Json motions = Json::array();
  Json animatorParameters = Json::array();
  Json transitions = Json::array();
  for (int n = 1; n <= 10; ++n) {
    // States are padded to three digits but triggers are not: motion 1 is "mot_001" with
    // "AnimTrigger_1", motion 10 is "mot_010" with "AnimTrigger_10".
    const std::string state = "mot_0" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    const std::string trigger = "AnimTrigger_" + std::to_string(n);
    Json motion = {{"name", state}, {"length", kTinyMotionLength}, {"speedParameter", "Speed"}, {"fadeIn", 0}};
    // Motion 1 is the animator's default state: it loops and has no events. The others do not set
    // loop and carry the three events.
    if (n == 1) {
      motion["loop"] = true;
      motion["curves"] = Json::array({{{"parameter", "ParamSway"}, {"interpolation", "linear"},
                                       {"keys", Json::array({{0, 0}, {0.5, 1}, {1, 0}})}}});
    } else {
      // Over a length of 2 seconds the normalized times 0.25, 0.5 and 0.95 fall at 0.5, 1 and 1.9
      // seconds.
      motion["events"] = Json::array({{{"time", kTinyLoopStart}, {"name", "LoopStart"}},
                                      {{"time", kTinyLoopEnd}, {"name", "LoopEnd"}},
                                      {{"time", kTinyMotionEnd}, {"name", "MotionEnd"}}});
      // The peak equals the motion's number, so a test can tell from ParamAngleX which one plays:
      // motion 7 rises to 7. Even 10 stays within the parameter's range of -30 to 30.
      motion["curves"] = Json::array({{{"parameter", "ParamAngleX"}, {"interpolation", "linear"},
                                       {"keys", Json::array({{0, 0}, {0.5, static_cast<float>(n)}, {1, 0}})}}});
    }
    motions.push_back(motion);
    animatorParameters.push_back({{"name", trigger}, {"type", "trigger"}});
    // The "*" source lets the trigger start the motion from any state, and toSelf also from the
    // motion itself.
    transitions.push_back({{"from", "*"}, {"to", state}, {"toSelf", true}, {"conditions", Json::array({{{"parameter", trigger}}})}});
  }
  // Each motion names "Speed" as its speedParameter, so it is declared once, after the triggers.
  animatorParameters.push_back({{"name", "Speed"}, {"type", "float"}, {"default", 1}});

  Json endTimes = Json::array();
  for (float t : kTinyEndTimes) endTimes.push_back(t);
  // Head is a child of Body, so the shift from ParamBodyX, one pixel per unit, carries the head
  // along. ParamAngleX turns the head by half its value, 30 giving 15, about a pivot at the lower
  // edge of the face.
  const Json model = {
      {"format", 1},
      {"canvas", {{"width", 200}, {"height", 200}, {"pixelsPerUnit", 100}}},
      {"textures", tex},
      {"parameters", parameters},
      {"groups", Json::array({{{"id", "Body"}, {"pivot", {100, 200}},
                               {"bind", Json::array({{{"parameter", "ParamBodyX"}, {"x", Json::array({{-10, -10}, {10, 10}})}}})}},
                              {{"id", "Head"}, {"parent", "Body"}, {"pivot", {100, 100}},
                               {"bind", Json::array({{{"parameter", "ParamAngleX"}, {"angle", Json::array({{-30, -15}, {30, 15}})}}})}}})},
      {"drawables", drawables},
      {"motions", motions},
      {"animator", {{"default", "mot_001"}, {"parameters", animatorParameters}, {"transitions", transitions}}},
      {"expressions", Json::array({{{"name", "normal"}},
                                   {{"name", "wink"}, {"fadeIn", 0.1},
                                    {"parameters", Json::array({{{"id", "ParamEyeLOpen"}, {"value", 0}, {"blend", "overwrite"}}})}}})},
      {"mouth", {{"parameter", "ParamMouthOpenY"}, {"gain", 8}, {"smoothing", 0}}},
      {"blink", {{"parameters", {"ParamEyeLOpen"}}, {"interval", 4}}},
      {"breath", Json::array({{{"parameter", "ParamBreath"}, {"period", 3}, {"amplitude", 0.5}, {"center", 0.5}}})},
      {"components", {{"MotionManager", {{"defaultAnimName", "mot_"}, {"animationData", endTimes}}},
                      {"SetModelParameter", {{"cheekID", "ParamCheek"}}}}},
  };
  return model.dump(2);
}

// The clothes picture is not quite of one colour, so that renderers draw it as a picture.
Bitmap PictureOf(const std::string& name) {
  Bitmap b(4, 4, ColourOf(name));
  // One corner pixel gets red 42 instead of 40, too little to matter to a colour check with some
  // tolerance.
  if (name.size() == 11 && name[8] == '_') b.Set(0, 0, {42, 80, 200, 255});
  return b;
}

// Any name gets a picture, since ColourOf falls back to beige; an unknown texture name does not
// fail here.
std::shared_ptr<PixelTexture> TinyModelPicture(const std::string& name) {
  return std::make_shared<PixelTexture>(name, 4, 4, PictureOf(name).TakeBytes());
}

ModelBundleContents TinyModelBundleContents(const std::string& model) {
  ModelBundleContents contents;
  contents.description = TinyModelJson(model);
  // The pictures hold the same pixels as TinyModelPicture gives, so both ways of loading the model
  // can be compared.
  for (const std::string& texture : TextureNames(model))
    contents.pictures.emplace_back(texture, PngCodec::Encode(PictureOf(texture)));
  return contents;
}

std::vector<std::uint8_t> TinyModelBundle(const std::string& model) { return ModelBundle::Write(TinyModelBundleContents(model)); }

// No bundle is written or read here, so a test of the model itself does not depend on the bundle
// format or the PNG codec.
std::shared_ptr<const ModelDescription> TinyModel(const std::string& name) {
  return ModelDescription::Parse(name, TinyModelJson(name), TinyModelPicture);
}

}  // namespace nk::test
