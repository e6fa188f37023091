// What the server keeps of an account's steps, in a table of its own (Tables()), gone with
// the account: the steps of each calendar date as the app last uploaded them. Inside the
// request's transaction, under the server's lock.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class StepStore {
 public:
  // The "steps" table.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  StepStore(Database& db, const std::string& userId);

  // The steps of a date ("yyyy-MM-dd"), 0 when none were uploaded.
  std::int64_t StepsOn(const std::string& date);
  // Replaces the steps of a date.
  void SetSteps(const std::string& date, std::int64_t steps);
  // The dates of a month ("yyyy-MM") with their steps, in date order.
  std::map<std::string, std::int64_t> StepsIn(const std::string& month);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
