// The server's SQLite database: one connection, in WAL mode, its statements prepared once
// and kept. A commit is written to the log file before it returns, so a kill of the process
// at any moment keeps every committed transaction (a power cut may lose the last few).
// The files are made with mode 0600. Not thread-safe: the server holds one lock around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace nk::localserver {

// A failure of the database; its text names the file and SQLite's reason, never a value.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One prepared statement. Bind its parameters (1-based), then Step through the rows; the
// next Bind after a Step starts it anew.
class Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, int value) { return Bind(index, std::int64_t{value}); }
  Statement& Bind(int index, bool value) { return Bind(index, std::int64_t{value ? 1 : 0}); }
  // None binds NULL.
  Statement& Bind(int index, std::optional<std::int64_t> value);
  // Binds every argument in order, from parameter 1.
  template <class... Values>
  Statement& With(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    return *this;
  }

  // True while a row is there to read.
  bool Step();
  // Runs the statement to its end; the number of rows it changed.
  int Run();
  // The first column of the first row, if there is a row.
  std::optional<std::int64_t> IntValue();
  std::optional<std::string> TextValue();

  std::int64_t Int(int column) const;
  // None for NULL.
  std::optional<std::int64_t> OptionalInt(int column) const;
  std::string Text(int column) const;
  // Ends a run early and clears the bindings.
  void Reset();

 private:
  [[noreturn]] void Fail() const;

  sqlite3* db_;
  sqlite3_stmt* statement_;
  bool started_ = false;
};

class Database {
 public:
  // Opens (or makes) the file. Throws DatabaseError when it cannot be opened or is not a
  // database.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The statement of this text, prepared on first use.
  Statement& Prepare(std::string_view sql);
  // Runs statements without parameters (schema steps).
  void Execute(std::string_view sql);
  const std::filesystem::path& file() const { return file_; }

 private:
  friend class Transaction;
  void ResetStatements();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
};

// BEGIN IMMEDIATE at construction; rolled back at destruction unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace nk::localserver
