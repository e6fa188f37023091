// Base of every dialog: a scene object that stays in its scene, inactive while idle, and is
// shown again at each opening with that opening's parameters. The manager runs the steps
// (Initialize, Show, Hide); a screen may also run them itself for a dialog of its own that
// is not on the manager's stack. The object keeps the state of its last opening, so
// OnInitialize sets everything that depends on the parameters; a dialog with typed
// arguments (ui/ParamArgs.h) reads them there with ReadArgs.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "ui/ParamArgs.h"
#include "ui/ParamDict.h"
#include "ui/dialog/InvalidCastError.h"

namespace nk {

class UIDialogAnimation;

// The callback types dialogs read from their parameters; openers store exactly these.
using DialogCallback = std::function<void()>;
using DialogBoolCallback = std::function<void(bool)>;

// What ReadArgs does with a value of another type than its field.
enum class ParamMismatch {
  Throw,  // InvalidCastError, as GetParamValue
  Skip,   // the field keeps its default, as a dialog that takes only what fits
};

class UIDialog : public Component {
 public:
  // The effect every opening plays.
  static constexpr std::string_view kOpenSound = "SE_008";

  // The parameters of the current opening; null when opened without any.
  Params initializeParameter;

  // True while the open or the close animation runs.
  bool IsAnimation() const { return isAnimation_; }
  // True from Hide until the next Show: the dialog is leaving, its buttons no longer act.
  bool IsClosing() const { return isClosing_; }

  // The animation of this dialog: by default the one on its own object, found once.
  virtual UIDialogAnimation* DialogAnimation();

  // Stores the parameters, fills the dialog (OnInitialize), then plays the opening sound.
  // A parameter of the wrong type throws InvalidCastError before the sound.
  void Initialize(Params param);
  // Activates the object and plays the open animation; at its end OnOpenComplete, then
  // onOpenComplete.
  void Show(std::function<void()> onOpenComplete = {});
  // OnClose, then the close animation; at its end the object is deactivated, then
  // OnCloseComplete, then onCloseComplete. The dialog's own step runs first, so a callback
  // that opens the dialog again finds its close finished and nothing of it runs later.
  void Hide(std::function<void()> onCloseComplete = {});

 protected:
  virtual void OnInitialize(const Params& /*param*/) {}
  virtual void OnOpenComplete() {}
  virtual void OnClose() {}
  virtual void OnCloseComplete() {}

  // The value under key: for a number or a bool, the value or 0 (false) when param is null
  // or lacks the key; for a text, a callback or a record, the value or an empty one when
  // param is null, lacks the key or holds nullptr there. A value of another type throws
  // InvalidCastError. A text may be held as std::string or as a C string.
  template <class T>
  static T GetParamValue(const Params& param, std::string_view key);
  // True when param holds key with a value of exactly type T (or a C string for a text).
  template <class T>
  static bool HasParam(const Params& param, std::string_view key);
  // The typed arguments A of param: every field that param holds a key of, read as
  // GetParamValue reads it; a key it lacks (or no param) leaves its field at A's default.
  // All are read before the caller shows any, so a wrong one changes nothing.
  template <class A>
  static A ReadArgs(const Params& param, ParamMismatch mismatch = ParamMismatch::Throw);

 private:
  bool isAnimation_ = false;
  bool isClosing_ = false;
  Ref<UIDialogAnimation> animation_;
};

namespace detail {

template <class T>
const T* ParamAs(const std::any& value) {
  return std::any_cast<T>(&value);
}

template <class T>
bool ParamText(const std::any& value, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* c = std::any_cast<const char*>(&value)) {
      out = *c ? std::string(*c) : std::string();
      return true;
    }
    if (const auto* c = std::any_cast<char*>(&value)) {
      out = *c ? std::string(*c) : std::string();
      return true;
    }
  }
  return false;
}

}  // namespace detail

template <class T>
T UIDialog::GetParamValue(const Params& param, std::string_view key) {
  if (!param) return T{};
  auto it = param->find(key);
  if (it == param->end()) return T{};
  const std::any& value = it->second;
  if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return T{};
  if (const T* v = detail::ParamAs<T>(value)) return *v;
  T text{};
  if (detail::ParamText(value, text)) return text;
  throw InvalidCastError(key, typeid(T), value.type());
}

template <class T>
bool UIDialog::HasParam(const Params& param, std::string_view key) {
  if (!param) return false;
  auto it = param->find(key);
  if (it == param->end()) return false;
  T text{};
  return detail::ParamAs<T>(it->second) != nullptr || detail::ParamText(it->second, text);
}

template <class A>
A UIDialog::ReadArgs(const Params& param, ParamMismatch mismatch) {
  A args{};
  FieldLambda read{[&](std::string_view key, auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    if (!param || !param->contains(key)) return;
    if (mismatch == ParamMismatch::Skip && !HasParam<T>(param, key)) return;
    field = GetParamValue<T>(param, key);
  }};
  A::Fields(args, read);
  return args;
}

}  // namespace nk
