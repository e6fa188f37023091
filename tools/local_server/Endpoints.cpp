/*
 * Fills the table with the generic answers first, because a later Add of the same name replaces
 * the earlier one.
 */
#include "tools/local_server/Endpoints.h"

namespace nk::localserver {

void RegisterAllEndpoints(EndpointTable& table) {
  RegisterGenericEndpoints(table);
  RegisterAccountEndpoints(table);
  RegisterSharingEndpoints(table);
  RegisterProfileEndpoints(table);
  RegisterHomeEndpoints(table);
  RegisterNoticeEndpoints(table);
  RegisterBuyHistoryEndpoints(table);
}

}  // namespace nk::localserver
