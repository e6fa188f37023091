#include "tools/local_server/ServerFeatures.h"

namespace nk::localserver {

// Each is defined in its feature's <Feature>Endpoints.cpp.
ServerFeature GenericFeature();
ServerFeature AccountFeature();
ServerFeature SharingFeature();
ServerFeature ProfileFeature();
ServerFeature HomeFeature();
ServerFeature NoticeFeature();
ServerFeature BuyHistoryFeature();
ServerFeature BathFeature();
ServerFeature StoryFeature();
ServerFeature AlarmFeature();
ServerFeature MissionFeature();
ServerFeature StepFeature();
ServerFeature ShopFeature();
ServerFeature CalendarFeature();
ServerFeature TodoFeature();
ServerFeature WeatherFeature();
ServerFeature FortuneFeature();

// In order: the tables are made in this order (the accounts first, which the others refer
// to), and an endpoint that a later feature adds again replaces the earlier one, so the
// generic answers come first.
std::vector<ServerFeature> ServerFeatures() {
  return {
      GenericFeature(), AccountFeature(), SharingFeature(),    ProfileFeature(),
      HomeFeature(),    NoticeFeature(),  BuyHistoryFeature(),
      BathFeature(),
      StoryFeature(),
      AlarmFeature(),
      MissionFeature(),
      StepFeature(),
      ShopFeature(),
      CalendarFeature(),
      TodoFeature(),
      WeatherFeature(),
      FortuneFeature(),
  };
}

Schema ServerSchema() {
  Schema schema;
  for (ServerFeature& feature : ServerFeatures())
    if (!feature.tables.steps.empty()) schema.Add(std::move(feature.tables));
  return schema;
}

void RegisterAllEndpoints(EndpointTable& table) {
  for (const ServerFeature& feature : ServerFeatures()) feature.addEndpoints(table);
}

}  // namespace nk::localserver
