// The state file of older servers (server_state.json, the whole state as one JSON object),
// taken into the database once so that the accounts an app has saved keep working.
#pragma once

#include <filesystem>

namespace nk::localserver {

class ServerState;

// Inserts the file's rows into the state (inside the caller's transaction). Throws
// std::runtime_error for a file that cannot be read or is damaged; the message names the
// file, the kind of damage and its byte offset, never the file's content (it holds hashes).
void ImportLegacyState(ServerState& state, const std::filesystem::path& file);

}  // namespace nk::localserver
