// An account's profile and home character in the server's database (Tables()), one row each
// per account, gone with the account. Inside the request's
// transaction, under the server's lock.
#pragma once

#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Profile.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class ProfileStore {
 public:
  // The "profiles" tables.
  static Schema::Part Tables();

  explicit ProfileStore(Database& db) : db_(db) {}

  // The account's profile; the initial one when nothing was stored yet.
  Profile Find(const std::string& userId);
  void Save(const std::string& userId, const Profile& profile);

 private:
  Database& db_;
};

}  // namespace nk::localserver
