/*
 * Picks the database from the scheme of `where`: without a PostgreSQL one, SQLite opens.
 */
#include "server/store/Database.h"

namespace server {

std::unique_ptr<Database> Database::Open(const std::string& where) {
  if (where.starts_with("postgresql://") || where.starts_with("postgres://")) {
    return OpenPostgres(where);
  }
  return OpenSqlite(where);
}

}  // namespace server
