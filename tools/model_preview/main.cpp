// nk_model_preview: draws one packed layered model into a PNG picture, as its camera sees
// it, for whoever draws and rigs the models.
//   nk_model_preview MODEL.nkmodel OUT.png [--size PIXELS] [--background #RRGGBB]
//                    [--set PARAMETER=VALUE]... [--motion STATE --at NORMALIZED_TIME]
//                    [--expression INDEX] [--mouth OPENING] [--seconds SECONDS] [--gpu 1]
// The model stands at the origin with its camera's view on [-1, 1] of model space; the
// frames step at 60 a second for SECONDS (default 0.5) before the picture is taken, drawn
// with SDL's software renderer (as screenshots are) or, with --gpu 1, its GPU renderer.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelFormatError.h"
#include "platform/model2d/ModelMouthController.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

// Returns 2 so that main can print the usage and leave in one statement; failures after the
// options are read give 1.
int Usage() {
  std::cerr << "usage: nk_model_preview MODEL.nkmodel OUT.png [--size PIXELS] [--background #RRGGBB]\n"
               "       [--set PARAMETER=VALUE]... [--motion STATE --at TIME] [--expression INDEX]\n"
               "       [--mouth OPENING] [--seconds SECONDS] [--gpu 1]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string input = argv[1], output = argv[2];
  int size = 1024;
  nk::Color background = nk::Color::Clear();
  std::vector<std::pair<std::string, float>> values;
  std::string motion;
  // A mouth below zero means that no opening was asked for, and the mouth controller is then left
  // alone.
  float at = 0, mouth = -1, seconds = 0.5f;
  int expression = -1;
  bool gpu = false;
  try {
    // Options come as pairs of name and value, which is why i moves by two and even --gpu takes a
    // value.
    for (int i = 3; i + 1 < argc; i += 2) {
      const std::string arg = argv[i], value = argv[i + 1];
      if (arg == "--size") {
        size = std::stoi(value);
      } else if (arg == "--background" && value.size() == 7 && value[0] == '#') {
        // Reads the two hex digits at k, counted with the '#' at 0: "#FF8000" gives 255/255 = 1,
        // 128/255 = about 0.5, and 0. Alpha is fixed at 1 here, whereas without the option the
        // background stays Color::Clear().
        const auto channel = [&](int k) { return static_cast<float>(std::stoi(value.substr(k, 2), nullptr, 16)) / 255; };
        background = {channel(1), channel(3), channel(5), 1};
      } else if (arg == "--set" && value.find('=') != std::string::npos) {
        // Splits at the first '=': "A=0.5" becomes the pair of "A" and 0.5.
        values.emplace_back(value.substr(0, value.find('=')), std::stof(value.substr(value.find('=') + 1)));
      } else if (arg == "--motion") {
        motion = value;
      } else if (arg == "--at") {
        at = std::stof(value);
      } else if (arg == "--expression") {
        expression = std::stoi(value);
      } else if (arg == "--mouth") {
        mouth = std::stof(value);
      } else if (arg == "--gpu") {
        gpu = value == "1";
      } else if (arg == "--seconds") {
        seconds = std::stof(value);
      } else {
        return Usage();
      }
    }
  } catch (const std::exception&) {
    // stoi and stof throw on text that does not start with a number or is out of range, which ends
    // here as a usage error.
    return Usage();
  }
  if (size < 16 || size > 4096) return Usage();

  std::ifstream in(input, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::shared_ptr<const nk::ModelDescription> description;
  try {
    // Keeps what follows the last '/' and then cuts at the first dot: "models/cat.nkmodel" becomes
    // "cat". Without a '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole input
    // is kept.
    std::string name = input.substr(input.find_last_of('/') + 1);
    description = nk::ModelBundle::Load(name.substr(0, name.find('.')), bytes);
  } catch (const nk::ModelFormatError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  nk::Log::SetMinimumLevel(nk::LogLevel::Warning);
  nk::Engine engine;
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(gpu ? nk::RenderBackend::Accelerated : nk::RenderBackend::Software, &error);
  if (!renderer) {
    std::cerr << error << '\n';
    return 1;
  }
  nk::GameObject& cameraObject = engine.scenes().active().CreateObject("ModelCamera");
  cameraObject.transform().localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<nk::Camera>();
  // Width and height are equal, so the view is two units wide and high; at the default 1024 pixels
  // one unit of model space takes 512.
  camera.targetTexture = std::make_shared<nk::RenderTexture>(size, size, 16);
  camera.orthographicSize = 1;
  camera.backgroundColor = background;
  nk::GameObject& object = engine.scenes().active().CreateObject(description->name());
  nk::LayeredModel& model = nk::ModelBuilder::Build(object, description);
  // The time is a fraction of the motion's length, so 0.5 starts it halfway through.
  if (!motion.empty()) object.GetComponent<nk::Animator>()->Play(motion, 0, at);
  object.GetComponent<nk::ModelExpressionController>()->currentExpressionIndex = expression;
  if (mouth >= 0) object.GetComponent<nk::ModelMouthController>()->mouthOpening = mouth;
  if (!motion.empty()) object.GetComponent<nk::Animator>()->SetFloat("Speed", 0);
  // The --set values are written each time the model raises overrides, not just once before
  // stepping. The lambda borrows values and model, which both live until main returns, and skips
  // an id the model does not have.
  const nk::Connection set = model.overrides.Connect([&] {
    for (const auto& [id, value] : values)
      if (nk::ModelParameter* p = model.FindParameter(id)) p->SetValue(value);
  });
  // Unknown ids are reported here, once, because the handler above may run many times. They do not
  // stop the picture from being drawn.
  for (const auto& [id, value] : values)
    if (!model.FindParameter(id)) std::cerr << "no parameter " << id << '\n';
  // The order matters from here on: stepping brings the model to the wanted moment, Render draws
  // it into the camera's target texture, and ReadPixels then fetches that texture for the file.
  engine.StepSeconds(seconds);
  renderer->Render(engine);
  if (!nk::PngCodec::Write(output, camera.targetTexture->ReadPixels(), &error)) {
    std::cerr << error << '\n';
    return 1;
  }
  return 0;
}
