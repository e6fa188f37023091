// How the device plug-ins answer: a text message to a method of a named scene object,
// delivered on the main thread in a later frame's posted-calls phase. Send is thread-safe.
// The object is the first active one of that name (the active scene first); a message to
// no object, or that no receiver on it takes, is dropped with a warning.
#pragma once

#include <string>
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class PluginMessages : public PerEngine<PluginMessages> {
 public:
  explicit PluginMessages(Engine& engine) : engine_(engine) {}

  void Send(std::string objectName, std::string method, std::string text);

 private:
  void Deliver(const std::string& objectName, const std::string& method, const std::string& text);

  Engine& engine_;
};

}  // namespace nk
