// The end of an awaited server call (HttpAccess::Call): the reply read as T once an attempt
// succeeded, or, for a request that came to an end without one, the result code it ended on.
// Either way the user has already been shown what went wrong; a caller only decides what it
// does without the reply.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/Assert.h"

namespace nk {

template <class T>
class ServerReply {
 public:
  // A value-initialised end, for a task whose awaited call went with its object.
  ServerReply() = default;
  static ServerReply Received(T reply) {
    ServerReply out;
    out.reply_.emplace(std::move(reply));
    return out;
  }
  static ServerReply Ended(std::int64_t code) {
    ServerReply out;
    out.code_ = code;
    return out;
  }

  explicit operator bool() const { return reply_.has_value(); }
  const T& operator*() const {
    NK_ASSERT(reply_, "the reply of a call that ended without one");
    return *reply_;
  }
  T& operator*() {
    NK_ASSERT(reply_, "the reply of a call that ended without one");
    return *reply_;
  }
  const T* operator->() const { return &**this; }
  T* operator->() { return &**this; }

  // Without a reply: the code the request ended on (one the caller claimed, or one the central
  // handling answered with a dialog that sends nothing again). 0 with a reply.
  std::int64_t code() const { return code_; }

 private:
  std::optional<T> reply_;
  std::int64_t code_ = 0;
};

}  // namespace nk
