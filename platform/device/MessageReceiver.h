// A component that takes text messages from the device plug-ins: a plug-in names a scene
// object and a method, and every receiver on that object is offered the call.
#pragma once

#include <string>
#include <string_view>

namespace nk {

class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  // False when the receiver has no method of that name.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

}  // namespace nk
