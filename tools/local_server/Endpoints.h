// The endpoint sets of the server, one Register function per feature file. To give a
// feature its endpoints: write <Feature>Endpoints.cpp with Register<Feature>Endpoints, and
// call it from RegisterAllEndpoints after the generic set.
#pragma once

#include "tools/local_server/EndpointTable.h"

namespace nk::localserver {

// Every endpoint of the API with a generic answer: the token is checked and {"code": 0}
// comes back.
void RegisterGenericEndpoints(EndpointTable& table);
// Registration, log-in, take-over, terms, tutorial progress and the user status.
void RegisterAccountEndpoints(EndpointTable& table);

void RegisterAllEndpoints(EndpointTable& table);

}  // namespace nk::localserver
