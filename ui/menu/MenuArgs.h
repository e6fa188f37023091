// How a menu reads its typed arguments (ui/ParamArgs.h). Each value is read through its text
// form, a number from its digits and a flag from "True" or "true", so that the driver's text
// opens a menu as its typed opener does; a value that does not read leaves the field at its
// default, with a log line.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/ParamArgs.h"
#include "ui/ParamDict.h"

namespace nk {

// The text form of a parameter: numbers in decimal, a bool as "True" or "False", a text as
// it is; anything else is empty.
std::string ParamTextForm(const std::any& value);
// Reads text into field; false when it is no value of the field's type.
bool ReadMenuArg(std::string_view text, int& field);
bool ReadMenuArg(std::string_view text, bool& field);
bool ReadMenuArg(std::string_view text, std::string& field);
void LogUnreadMenuArg(std::string_view key, std::string_view text);

template <class A>
A ReadMenuArgs(const Params& params) {
  A args{};
  if (!params) return args;
  FieldLambda read{[&](std::string_view key, auto& field) {
    const auto it = params->find(key);
    if (it == params->end()) return;
    const std::string text = ParamTextForm(it->second);
    if (text.empty()) return;
    if (!ReadMenuArg(text, field)) LogUnreadMenuArg(key, text);
  }};
  A::Fields(args, read);
  return args;
}

}  // namespace nk
