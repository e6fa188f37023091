// libFuzzer target of the layered model loader. An input that starts with the bundle's
// magic is loaded as a bundle, any other as a description whose pictures all exist. Every
// input must either load or fail with ModelFormatError (no crash, leak, undefined
// behaviour or other exception), and a model that loads must deform at its defaults and
// at the ends of every parameter's range.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/canvas/PixelTexture.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDeformer.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelFormatError.h"

namespace {

std::shared_ptr<nk::PixelTexture> AnyPicture(const std::string& name) {
  return std::make_shared<nk::PixelTexture>(name, 2, 2, std::vector<std::uint8_t>(16, 200));
}

void Exercise(const std::shared_ptr<const nk::ModelDescription>& model) {
  nk::ModelDeformer deformer(model);
  nk::ModelPose pose;
  std::vector<float> values;
  for (const auto& p : model->parameters()) values.push_back(p.defaultValue);
  deformer.Deform(values, pose);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = i % 2 ? model->parameters()[i].minimum : model->parameters()[i].maximum;
  deformer.Deform(values, pose);
  for (std::size_t d = 0; d < model->drawables().size(); ++d) (void)pose.Contains(*model, static_cast<int>(d), {0, 0});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view magic = nk::ModelBundle::kMagic;
  try {
    if (size >= magic.size() && std::memcmp(data, magic.data(), magic.size()) == 0) {
      Exercise(nk::ModelBundle::Load("fuzz", std::span(data, size)));
    } else {
      Exercise(nk::ModelDescription::Parse("fuzz", std::string_view(reinterpret_cast<const char*>(data), size), AnyPicture));
    }
  } catch (const nk::ModelFormatError&) {
  }
  return 0;
}
