// Typed arguments of screens and dialogs. A screen or a dialog that takes parameters
// declares them as a struct `Args` with one field list, `Fields(self, v)`, that spells each
// key once:
//
//   v.Field("on_button_click", self.onButtonClick);
//
// The list writes the parameter map an opening carries (ToParams) and reads it back, so an
// opener that fills `Args` cannot misspell a key or pass a callback of another type without
// the compiler saying so. The map stays the form that the driver's text and other untyped
// openers use; they name a key by its field, ArgKey.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Assert.h"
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

// A class (a menu, a dialog) that declares typed arguments.
template <class T>
concept HasArgs = requires { typename T::Args; } && std::default_initializable<typename T::Args>;

// The parameter map of an opening: every field of args under its key, empty ones too (a
// reader takes an empty text or callback as it takes an absent key).
template <class A>
Params ToParams(const A& args) {
  auto params = std::make_shared<ParamDict>();
  FieldLambda write{[&](std::string_view key, const auto& field) { params->insert_or_assign(std::string(key), field); }};
  A::Fields(args, write);
  return params;
}

// The key of the field `member` of A, as A's field list spells it.
template <class A, class T>
std::string_view ArgKey(T A::*member) {
  A args{};
  const void* target = &(args.*member);
  std::string_view key;
  FieldLambda find{[&](std::string_view k, const auto& field) {
    if (static_cast<const void*>(&field) == target) key = k;
  }};
  A::Fields(args, find);
  NK_ASSERT(!key.empty(), "a field outside its Args' field list has no key");
  return key;
}

}  // namespace nk
