// Typed dialog arguments. A dialog that takes parameters declares them as a struct `Args`
// with its keys as constants and one field list, `Fields(self, v)`: the list writes the
// parameter map an opening carries (ToParams) and reads it back (UIDialog::ReadArgs), so
// each key is spelt once, and an opener that fills `Args` cannot misspell a key or pass a
// callback of another type without the compiler saying so. The map stays the form that
// the driver's text and other untyped openers use.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/ParamDict.h"

namespace nk {

// A field visitor (`v.Field(key, field)`) that hands every field to one generic lambda.
template <class F>
struct FieldLambda {
  F f;
  template <class T>
  void Field(std::string_view key, T& field) {
    f(key, field);
  }
};
template <class F>
FieldLambda(F) -> FieldLambda<F>;

// A dialog class that declares typed arguments.
template <class T>
concept HasDialogArgs = requires { typename T::Args; } && std::default_initializable<typename T::Args>;

// The parameter map of an opening: every field of args under its key, empty ones too (a
// dialog reads an empty text or callback as it reads an absent key).
template <class A>
Params ToParams(const A& args) {
  auto params = std::make_shared<ParamDict>();
  FieldLambda write{[&](std::string_view key, const auto& field) { params->insert_or_assign(std::string(key), field); }};
  A::Fields(args, write);
  return params;
}

}  // namespace nk
