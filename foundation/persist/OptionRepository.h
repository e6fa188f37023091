// The user's permission choices: whether the step counter may run, and since when.
#pragma once

#include <string_view>

#include "platform/text/DateTime.h"

namespace nk {

struct OptionRepository {
  static constexpr std::string_view kClassName = "OptionRepository";

  bool stepAuthorizationFlg = false;
  // Server time when the permission was given.
  DateTime stepAuthorizationDate;

  // The saved fields, in file order.
  template <class Self, class V>
  static void VisitSaved(Self& self, V& v) {
    v.Field("stepAuthorizationFlg", self.stepAuthorizationFlg);
    v.Field("stepAuthorizationDate", self.stepAuthorizationDate);
  }
};

}  // namespace nk
