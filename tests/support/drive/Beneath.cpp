/*
 * Alters a save's SQLite file over a connection of its own, by free SQL or by rewriting one value
 * in `prefs`. Each call opens the database and closes it again, with `unique_ptr` deleters that
 * call SQLite's close and finalize. A step that fails is reported as a test failure, since neither
 * function returns anything.
 */
#include "tests/support/drive/Beneath.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <memory>

namespace tools {
namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Database Opened(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK) << file;
  return {db, sqlite3_close};
}

Statement Prepared(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  return {statement, sqlite3_finalize};
}

}  // namespace

void RunBeneath(const std::filesystem::path& file, const std::string& sql) {
  const Database db = Opened(file);
  EXPECT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db.get());
}

void ChangeBeneath(const std::filesystem::path& file, const std::string& key,
                   const std::function<void(std::string&)>& change) {
  const Database db = Opened(file);
  // Declared after `db`, so it is finalized first: `sqlite3_close` refuses to close a connection
  // that still has statements.
  const Statement read = Prepared(db.get(), "SELECT value FROM prefs WHERE key = ?");
  sqlite3_bind_text(read.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(read.get()), SQLITE_ROW) << key << " in " << file;
  // Copied with its byte count, so a zero byte inside survives, and before the reset, which ends
  // the life of SQLite's pointer.
  std::string text{reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0)),
                   static_cast<size_t>(sqlite3_column_bytes(read.get(), 0))};
  sqlite3_reset(read.get());
  const std::string before = text;
  change(text);
  // A `change` that alters nothing would let the test pass without any damage done, so it stops
  // here.
  ASSERT_NE(text, before) << "no change to " << key;
  const Statement write = Prepared(db.get(), "UPDATE prefs SET value = ? WHERE key = ?");
  sqlite3_bind_text(write.get(), 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(write.get(), 2, key.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(write.get()), SQLITE_DONE) << sqlite3_errmsg(db.get());
}

}  // namespace tools
