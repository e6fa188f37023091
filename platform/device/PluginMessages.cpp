/*
 * Carries a plug-in's text to the receivers on a scene object: Send only posts the call, and
 * Deliver looks the object up by name when that call runs, so what counts is the scene at that
 * moment.
 */
#include "platform/device/PluginMessages.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/MessageReceiver.h"

namespace nk {


void PluginMessages::Send(std::string objectName, std::string method, std::string text) {
  // The engine's services outlive its loop's posted calls, so this stays valid.
  engine_.Post([this, objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    Deliver(objectName, method, text);
  });
}

void PluginMessages::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
  GameObject* object = engine_.scenes().Find(objectName);
  if (!object) {
    Log::Warning("Plug-in message {} to {}: no such object", method, objectName);
    return;
  }
  bool taken = false;
  // ReceiveMessage stands left of || so that each receiver is called even after one has taken the
  // message.
  for (MessageReceiver* receiver : object->GetComponents<MessageReceiver>())
    taken = receiver->ReceiveMessage(method, text) || taken;
  if (!taken) Log::Warning("Plug-in message {} to {}: no receiver has that method", method, objectName);
}

}  // namespace nk
