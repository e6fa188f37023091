// One feature of the server: its tables and its endpoints. A feature's file beside its store
// (<Feature>Endpoints.cpp) defines a function that returns it, and ServerFeatures.cpp lists
// that function once.
#pragma once

#include "tools/local_server/EndpointTable.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

struct ServerFeature {
  // Declared beside the feature's store (its Tables()); none for a feature without tables of
  // its own. Per-account tables refer to accounts (user_id) so that they go with the account.
  Schema::Part tables;
  void (*addEndpoints)(EndpointTable& table) = nullptr;
};

}  // namespace nk::localserver
