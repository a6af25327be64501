#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValues = std::map<std::string, Prefs::Value, std::less<>>;
/// A key without a value is to be deleted.
using PrefChanges = std::map<std::string, std::optional<Prefs::Value>>;

/// The file's content is at fault, as opposed to the disk or the rights to it.
struct DamagedSave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One SQLite file of preferences. Every failure throws.
///
/// Each row carries a digest of its key and value, written with it: a byte that a disk or a torn
/// write changed inside a text still leaves a file that SQLite reads and a text that parses, and
/// only the digest tells it from the player's own. A file from before the digests reads as it is
/// and gains them at its first write.
class SaveDatabase {
 public:
  enum class IfBlank { Create, Damaged };

  /// Checks the whole file, and changes nothing of one that turns out damaged.
  SaveDatabase(const std::filesystem::path& file, IfBlank ifBlank);

  /// The rows whose digest does not match what they hold are put in `damaged`, or left out when
  /// it is null.
  PrefValues ReadAll(PrefValues* damaged = nullptr);
  /// All or nothing.
  void Write(const PrefChanges& changes);
  /// Moves what the journal holds into the file and empties the journal.
  void Checkpoint() { Run("PRAGMA wal_checkpoint(TRUNCATE)"); }
  /// The bytes of a self-contained copy. A row whose digest no longer matches is not copied: the
  /// row of the copy at `previous` stands in for it where that one checks out, and otherwise it is
  /// left out, so that the copy holds a hole rather than the damage.
  std::string Snapshot(const std::filesystem::path& previous);
  /// How many writes the file has taken, copies included, so that of two the newer is known.
  uint32_t Writes() const { return writes; }
  /// The same, of a copy's bytes; 0 for bytes that hold no database.
  static uint32_t WritesIn(std::string_view bytes);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  int Check(int result);
  Statement Prepare(const char* sql);
  /// The first column of the first row, if there is one.
  std::string Run(const char* sql);
  void Apply(const PrefChanges& changes);
  /// The schema step of a file from before the digests, inside the transaction of its first write.
  void AddDigests();
  /// The keys of the rows whose digest does not match what they hold.
  std::vector<std::string> DamagedKeys();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
  uint32_t writes = 0;
  bool hasDigests = false;
};

}  // namespace engine
