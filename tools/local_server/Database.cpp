#include "tools/local_server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace nk::localserver {
namespace {

constexpr mode_t kFileMode = 0600;
// A second connection (the kill test's reader, the command-line tool) waits this long for a lock.
constexpr int kBusyMilliseconds = 5000;

[[noreturn]] void Throw(sqlite3* db, const std::filesystem::path& file) {
  throw DatabaseError(fmt::format("local server: the database {} cannot be used: {}", file.string(),
                                  db ? sqlite3_errmsg(db) : "out of memory"));
}

// Makes the file 0600 before SQLite opens it; SQLite gives its log and index files the
// same mode. Files of an older run are narrowed too.
void MakePrivate(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
  if (fd < 0)
    throw DatabaseError(
        fmt::format("local server: the database {} cannot be opened: {}", file.string(), std::strerror(errno)));
  const bool narrowed = ::fchmod(fd, kFileMode) == 0;
  ::close(fd);
  if (!narrowed)
    throw DatabaseError(fmt::format("local server: cannot make {} private: {}", file.string(), std::strerror(errno)));
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    ::chmod(side.c_str(), kFileMode);
  }
}

}  // namespace

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  started_ = false;
}

void Statement::Fail() const {
  const std::string reason = sqlite3_errmsg(db_);
  sqlite3_reset(statement_);
  throw DatabaseError(fmt::format("local server: a database statement failed: {}", reason));
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (started_) Reset();
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  if (started_) Reset();
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail();
  return *this;
}

Statement& Statement::Bind(int index, std::optional<std::int64_t> value) {
  if (value) return Bind(index, *value);
  if (started_) Reset();
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail();
  return *this;
}

bool Statement::Step() {
  started_ = true;
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) Fail();
  Reset();
  return false;
}

int Statement::Run() {
  while (Step()) {
  }
  return sqlite3_changes(db_);
}

std::optional<std::int64_t> Statement::IntValue() {
  if (!Step()) return std::nullopt;
  const std::int64_t value = Int(0);
  Reset();
  return value;
}

std::optional<std::string> Statement::TextValue() {
  if (!Step()) return std::nullopt;
  std::string value = Text(0);
  Reset();
  return value;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::optional<std::int64_t> Statement::OptionalInt(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return Int(column);
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Database::Database(const std::filesystem::path& file) : file_(file) {
  // A file of no bytes where a database was is one cut short, not a new server: starting
  // on it would greet every user as new. Only a missing file starts a database anew.
  // (Until its first checkpoint a new database may live in its write-ahead log alone.)
  auto bytesOf = [](const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
    return error ? std::uintmax_t{0} : size;
  };
  std::filesystem::path wal = file;
  wal += "-wal";
  std::error_code sized;
  if (std::filesystem::exists(file, sized) && bytesOf(file) == 0 && bytesOf(wal) == 0)
    throw DatabaseError(fmt::format("local server: the database {} is empty (0 bytes): it was cut short; move it "
                                    "away to start with no accounts",
                                    file.string()));
  MakePrivate(file);
  const int opened = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw DatabaseError(fmt::format("local server: the database {} cannot be used: {}", file.string(), reason));
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  // The first read of the file: a file that is not a database fails here. The page cache
  // (64 MiB at most, taken as used) holds the indexes of many thousand accounts, so that
  // requests do not slow down as accounts grow.
  if (sqlite3_exec(db_,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; "
                   "PRAGMA cache_size=-65536;",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    throw DatabaseError(fmt::format("local server: the database {} cannot be used: {}", file.string(), reason));
  }
  // A damaged file is refused at start with what SQLite found, rather than answering every
  // request with an error later.
  std::string verdict;
  char* failure = nullptr;
  const int checked = sqlite3_exec(
      db_, "PRAGMA quick_check(1)",
      [](void* out, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
      },
      &verdict, &failure);
  if (checked != SQLITE_OK || verdict != "ok") {
    const std::string reason = checked != SQLITE_OK ? (failure ? failure : sqlite3_errmsg(db_)) : verdict;
    sqlite3_free(failure);
    sqlite3_close(db_);
    throw DatabaseError(fmt::format("local server: the database {} is damaged: {}", file.string(), reason));
  }
}

Database::~Database() {
  statements_.clear();
  sqlite3_close(db_);
}

Statement& Database::Prepare(std::string_view sql) {
  if (auto it = statements_.find(sql); it != statements_.end()) return *it->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK)
    Throw(db_, file_);
  auto& slot = statements_[std::string(sql)];
  slot = std::make_unique<Statement>(db_, statement);
  return *slot;
}

void Database::Execute(std::string_view sql) {
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Throw(db_, file_);
}

void Database::ResetStatements() {
  for (auto& [sql, statement] : statements_) statement->Reset();
}

Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  db_.ResetStatements();
  sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  // A statement left on a row would keep reading the old snapshot after the commit.
  db_.ResetStatements();
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace nk::localserver
