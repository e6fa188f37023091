// The app's side of the server client's ports: the scene's dialogs present its failures, the
// repositories' user record holds the account and the token, the text table gives the
// messages, and the loading indicator shows while requests run. Each port finds the scene's
// singleton at every call, so a scene change never leaves it pointing at a destroyed one.
#pragma once

namespace nk {

class Engine;

void InstallServerPorts(Engine& engine);

}  // namespace nk
