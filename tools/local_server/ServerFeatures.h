// Every feature of the server, gathered: the schema their tables make and the table of their
// endpoints.
#pragma once

#include <vector>

#include "tools/local_server/EndpointTable.h"
#include "tools/local_server/Schema.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

std::vector<ServerFeature> ServerFeatures();
Schema ServerSchema();
void RegisterAllEndpoints(EndpointTable& table);

}  // namespace nk::localserver
