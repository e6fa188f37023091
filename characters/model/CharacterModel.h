// The app's character models: a model's template made from its description (the runtime's
// objects, on the models' render layer, with the app's components on the model and on the
// drawables whose description names them), and the load of a model by name from the
// built-in resources ("Models/<name>") or the content catalog (the name as the address).
// A model that cannot be had, or whose file is broken, gives none, with the reason and the
// address in the log.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace nk {

class Engine;
class ModelDescription;
class ObjectTemplate;

enum class ModelSource { Builtin, Catalog, BuiltinFirst };

class CharacterModel {
 public:
  // The render layer of the character models, which their cameras draw alone.
  static constexpr int kLayer = 9;
  static constexpr const char* kResourceFolder = "Models/";

  // Built-in for costume "02" (the fifth and sixth characters), the catalog otherwise.
  static ModelSource SourceOf(const std::string& modelName);

  static std::shared_ptr<const ObjectTemplate> MakeTemplate(Engine& engine,
                                                            std::shared_ptr<const ModelDescription> description);
  static Task<std::shared_ptr<const ObjectTemplate>> LoadTemplate(Engine& engine, std::string modelName,
                                                                  ModelSource source);
};

}  // namespace nk
