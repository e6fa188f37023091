// Reads a model description file into a ModelDescription (see FORMAT.md): checks every
// key, resolves every id to an index, builds the meshes and the animator. Throws
// ModelFormatError naming the model and the part of the file that is wrong.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelJsonReader.h"

namespace nk {

class ModelParser {
 public:
  ModelParser(std::string name, const ModelDescription::PictureSource& pictures);

  std::shared_ptr<const ModelDescription> Parse(std::string_view json);

 private:
  void ReadCanvas(ModelJsonReader& root);
  void ReadTextures(ModelJsonReader& root);
  void ReadParameters(ModelJsonReader& root);
  void ReadNodes(ModelJsonReader& root);
  void ReadNode(ModelJsonReader& in, ModelNode& node);
  void ReadDrawable(ModelJsonReader& in, ModelDrawableInfo& drawable);
  void ReadBindings(const nlohmann::json& list, const std::string& path, ModelNode& node);
  void ReadWarpKey(const nlohmann::json& value, const std::string& path, const ModelNode& node,
                   std::vector<float>& out);
  void LinkNodes(const std::vector<std::string>& parents, const std::vector<std::string>& parentPaths);
  void ReadMotions(ModelJsonReader& root, std::vector<AnimatorState>& states);
  void ReadAnimator(ModelJsonReader& root, std::vector<AnimatorState> states);
  void ReadExpressions(ModelJsonReader& root);
  void ReadMouthBlinkBreath(ModelJsonReader& root);
  int Parameter(const nlohmann::json& id, const std::string& path) const;

  std::string name_;
  const ModelDescription::PictureSource& pictures_;
  std::shared_ptr<ModelDescription> out_;
  std::unordered_map<std::string, int> textureIndex_;
  std::unordered_map<std::string, int> nodeIndex_;
};

}  // namespace nk
