#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "foundation/server/constants/Http.h"
#include "tests/support/TempFolder.h"
#include "tools/local_server/Database.h"
#include "tools/local_server/ServerFeatures.h"

namespace nk::localserver {
namespace {

// A feature answers a name the app never posts to when its name is misspelt: the app then
// gets the generic answer and nothing says why.
TEST(ServerFeatures, EveryEndpointAFeatureAnswersIsOneTheAppPostsTo) {
  std::set<std::string> posted;
  for (std::string_view name : Constants::Http::EndpointNames()) posted.insert(Constants::Http::PathOf(name));
  for (const ServerFeature& feature : ServerFeatures()) {
    ASSERT_NE(feature.addEndpoints, nullptr) << feature.tables.feature;
    EndpointTable table;
    feature.addEndpoints(table);
    for (const std::string& name : table.Names()) EXPECT_TRUE(posted.contains(name)) << name;
  }
}

TEST(ServerFeatures, EachFeaturesTablesAreMadeOnceUnderANameOfTheirOwn) {
  testing::TempFolder folder;
  Database db(folder.path() / "server.db");
  ServerSchema().Apply(db);
  // A second start finds every step run and runs none again (a CREATE TABLE would fail).
  ServerSchema().Apply(db);
  std::set<std::string> names;
  for (const ServerFeature& feature : ServerFeatures()) {
    if (feature.tables.steps.empty()) continue;
    EXPECT_TRUE(names.insert(feature.tables.feature).second) << feature.tables.feature;
    EXPECT_EQ(Schema::VersionOf(db, feature.tables.feature), static_cast<int>(feature.tables.steps.size()))
        << feature.tables.feature;
  }
  EXPECT_TRUE(names.contains("accounts"));
}

}  // namespace
}  // namespace nk::localserver
