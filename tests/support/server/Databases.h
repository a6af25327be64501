#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/storage/Files.h"
#include "server/store/Database.h"

namespace test {

/// The two databases that every server test runs on. PostgreSQL is the cluster that ./test
/// starts; each test gets a database of its own there, dropped at its end.
class EachDatabase : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Where `Open` opens: a folder or an address.
  std::string Where() const { return where; }
  std::unique_ptr<server::Database> Open() const { return server::Database::Open(where); }
  bool IsPostgres() const { return GetParam() == "postgresql"; }

  engine::Files::TemporaryFolder folder;

 private:
  std::string where, scratch;
};

/// For INSTANTIATE_TEST_SUITE_P.
inline const auto kBothDatabases = testing::Values("sqlite", "postgresql");

}  // namespace test
