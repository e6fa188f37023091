// The string-keyed dictionary of parameters that screens and dialogs are opened with:
// texts, text keys, numbers, callbacks and records, of any type. The opener owns it; a
// screen opened without parameters gets none at all (a null pointer).
#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace nk {

using ParamDict = std::map<std::string, std::any, std::less<>>;
using Params = std::shared_ptr<ParamDict>;

inline Params MakeParams(std::initializer_list<std::pair<const std::string, std::any>> entries) {
  auto params = std::make_shared<ParamDict>();
  for (const auto& [key, value] : entries) params->emplace(key, value);
  return params;
}

}  // namespace nk
