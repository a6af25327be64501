/*
 * Gives each test a fresh database: a temporary folder for SQLite, or a newly created database on
 * the PostgreSQL cluster named by the environment. That address must contain "/postgres?", the
 * part swapped for the new name; without it the replacement throws.
 */
#include "tests/support/server/Databases.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>

namespace test {
namespace {

std::string Base() {
  const char* base = std::getenv("MELLOWBROOK_TEST_POSTGRES");
  return base ? base : "";
}

void RunOnCluster(const std::string& sql) {
  PGconn* connection = PQconnectdb(Base().c_str());
  // Silences notices, such as the one DROP DATABASE IF EXISTS gives when there is nothing to drop.
  PQsetNoticeProcessor(
      connection, [](void*, const char*) {}, nullptr);
  PGresult* result = PQexec(connection, sql.c_str());
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied now, because the message belongs to the connection and goes with `PQfinish`.
  const std::string why = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!ok) throw std::runtime_error{why};
}

}  // namespace

void EachDatabase::SetUp() {
  if (!IsPostgres()) {
    where = folder.Path().string();
    return;
  }
  if (Base().empty()) {
    if (std::getenv("MELLOWBROOK_REQUIRE_POSTGRES")) {
      FAIL() << "MELLOWBROOK_TEST_POSTGRES is not set, and these tests must run on PostgreSQL";
    }
    GTEST_SKIP() << "No PostgreSQL cluster: ./test starts one and runs these tests on it";
  }
  // The process id keeps parallel test processes apart, the counter the tests within one:
  // test_4711_0, then test_4711_1.
  static std::atomic<int> count = 0;
  scratch = "test_" + std::to_string(getpid()) + "_" + std::to_string(count++);
  RunOnCluster("DROP DATABASE IF EXISTS " + scratch);
  RunOnCluster("CREATE DATABASE " + scratch);
  where = Base();
  where.replace(where.find("/postgres?"), 10, "/" + scratch + "?");
}

void EachDatabase::TearDown() {
  // FORCE ends sessions still connected, which would otherwise make the drop fail. `scratch` is
  // empty for SQLite and for a skipped test.
  if (!scratch.empty()) RunOnCluster("DROP DATABASE IF EXISTS " + scratch + " WITH (FORCE)");
}

}  // namespace test
