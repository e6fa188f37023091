// The database's tables, declared by feature: each feature names its steps in order (SQL
// that makes or changes its tables), and the database remembers how many steps of each it
// has run. Opening runs the missing ones, each feature's in one transaction. A step once
// released is never edited: a change is a new step at the end of the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/local_server/Database.h"

namespace nk::localserver {

class Schema {
 public:
  // One feature's tables. The feature's name keys its version in the database, so it never
  // changes once released.
  struct Part {
    std::string feature;
    std::vector<std::string_view> steps;
  };

  void Add(Part part);
  // Throws DatabaseError when a step fails or the database holds more steps of a feature
  // than are declared (a newer server wrote it).
  void Apply(Database& db) const;
  // The number of steps the database has run for a feature.
  static int VersionOf(Database& db, std::string_view feature);

 private:
  std::vector<Part> parts_;
};

}  // namespace nk::localserver
