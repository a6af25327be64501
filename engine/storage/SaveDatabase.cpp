#include "engine/storage/SaveDatabase.h"

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <string>

namespace engine {
namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // How SQLite stores a NaN.
      return NAN;
    default:
      return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* sql, int slot, int value) { return sqlite3_bind_int(sql, slot, value); }
int Bind(sqlite3_stmt* sql, int slot, float value) { return sqlite3_bind_double(sql, slot, value); }
int Bind(sqlite3_stmt* sql, int slot, const std::string& value) {
  return sqlite3_bind_text(sql, slot, value.data(), value.size(), SQLITE_STATIC);
}

/// Eight bytes at a time, each step a bijection of the state (a rotation, then a multiplication by
/// an odd number): a change within one word, such as any one byte changed, always gives another
/// digest. It costs a multiplication for eight bytes, which the save, written every frame that
/// changes it, can afford.
class Digest {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
      Add(Word(bytes, sizeof(uint64_t)));
    }
    if (size > 0) Add(Word(bytes, size));
  }
  void Add(uint64_t word) {
    constexpr uint64_t kOdd = 0x9e3779b97f4a7c15;
    value = std::rotl(value ^ word, 31) * kOdd;
  }
  /// The type goes in too, and the length first, so that no bytes can move from key to value.
  void Add(sqlite3_value* field) {
    const int type = sqlite3_value_type(field);
    Add(static_cast<uint64_t>(type));
    switch (type) {
      case SQLITE_INTEGER:
        return Add(static_cast<uint64_t>(sqlite3_value_int64(field)));
      case SQLITE_FLOAT:
        return Add(std::bit_cast<uint64_t>(sqlite3_value_double(field)));
      case SQLITE_NULL:
        return;
      default: {
        const void* bytes = type == SQLITE_TEXT
                                ? static_cast<const void*>(sqlite3_value_text(field))
                                : sqlite3_value_blob(field);
        const auto size = static_cast<size_t>(sqlite3_value_bytes(field));
        Add(size);
        return Add(bytes, size);
      }
    }
  }
  int64_t Value() const { return static_cast<int64_t>(value); }

 private:
  /// Little-endian whatever the machine, so that a save reads the same on any.
  static uint64_t Word(const uint8_t* bytes, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) word |= uint64_t{bytes[i]} << (8 * i);
    return word;
  }

  uint64_t value = 0;
};

/// `row_digest(key, value)`, as the statements write and check it.
void RowDigest(sqlite3_context* context, int count, sqlite3_value** fields) {
  Digest digest;
  for (int field = 0; field < count; ++field) digest.Add(fields[field]);
  sqlite3_result_int64(context, digest.Value());
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string Serialized(sqlite3* db, const char* schema) {
  sqlite3_int64 size = 0;
  const std::unique_ptr<void, void (*)(void*)> bytes{sqlite3_serialize(db, schema, &size, 0),
                                                     sqlite3_free};
  if (!bytes) throw std::runtime_error{sqlite3_errmsg(db)};
  return {static_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

/// Where the file's header says whether it keeps a journal beside it, for writing and for reading.
constexpr size_t kJournalModeAt = 18;
constexpr char kRollbackJournal = 1;

/// Opens `bytes` in memory as `schema` of `db`. A copy of a file in WAL mode says so in its header,
/// and a database in memory cannot open one: it reads as one with an ordinary journal instead.
bool Deserialize(sqlite3* db, const char* schema, std::string bytes) {
  if (bytes.size() > kJournalModeAt + 1) {
    bytes[kJournalModeAt] = bytes[kJournalModeAt + 1] = kRollbackJournal;
  }
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) return false;
  std::copy(bytes.begin(), bytes.end(), copy);
  return sqlite3_deserialize(db, schema, copy, bytes.size(), bytes.size(),
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) ==
         SQLITE_OK;
}

bool Execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Whether `schema` of `db` is a copy of the save that checks out, and whether its rows carry
/// digests.
std::optional<bool> ReadableCopy(sqlite3* db, const char* schema) {
  sqlite3_stmt* raw = nullptr;
  const std::string check = fmt::format(
      "SELECT (SELECT quick_check FROM pragma_quick_check(1, '{0}')) = 'ok', (SELECT count(*) "
      "FROM pragma_table_info('prefs', '{0}') WHERE name = 'digest')",
      schema);
  if (sqlite3_prepare_v2(db, check.c_str(), -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
  const Statement row{raw, sqlite3_finalize};
  if (sqlite3_step(raw) != SQLITE_ROW || sqlite3_column_int(raw, 0) != 1) return std::nullopt;
  return sqlite3_column_int(raw, 1) == 1;
}

/// The copy `bytes` of a save with each row of `damaged` taken from the copy `earlier`, where its
/// row there checks out, or else left out.
std::string WithoutDamage(const std::string& bytes, const std::optional<std::string>& earlier,
                          const std::vector<std::string>& damaged) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(":memory:", &opened);
  const Connection copy{opened, sqlite3_close};
  if (result != SQLITE_OK || !Deserialize(opened, "main", bytes) ||
      sqlite3_create_function_v2(opened, "row_digest", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                 nullptr, RowDigest, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error{"the copy to mend does not open"};
  }
  std::optional<bool> earlierHasDigests;
  if (earlier && Execute(opened, "ATTACH ':memory:' AS earlier") &&
      Deserialize(opened, "earlier", *earlier)) {
    earlierHasDigests = ReadableCopy(opened, "earlier");
  }
  const auto prepare = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(opened, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error{sqlite3_errmsg(opened)};
    }
    return Statement{statement, sqlite3_finalize};
  };
  // An earlier copy from before the digests has rows that read as they stand, as it reads itself.
  const Statement fromEarlier =
      !earlierHasDigests ? Statement{nullptr, sqlite3_finalize}
      : *earlierHasDigests
          ? prepare(
                "REPLACE INTO main.prefs (key, value, digest) SELECT key, value, digest FROM "
                "earlier.prefs WHERE key = ?1 AND digest IS row_digest(key, value)")
          : prepare(
                "REPLACE INTO main.prefs (key, value, digest) SELECT key, value, "
                "row_digest(key, value) FROM earlier.prefs WHERE key = ?1");
  const Statement erase = prepare("DELETE FROM main.prefs WHERE key = ?1");
  for (const std::string& key : damaged) {
    const auto run = [&](sqlite3_stmt* statement) {
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      const int stepped = sqlite3_step(statement);
      sqlite3_reset(statement);
      if (stepped != SQLITE_DONE) throw std::runtime_error{sqlite3_errmsg(opened)};
      return sqlite3_changes(opened) == 1;
    };
    if (fromEarlier && run(fromEarlier.get())) {
      Log::Warning("The saved \"{}\" is damaged: the good copy keeps its own", key);
      continue;
    }
    run(erase.get());
    Log::Warning("The saved \"{}\" is damaged, and the good copy has none to keep: it is left out",
                 key);
  }
  std::string mended = Serialized(opened, "main");
  // Back in the form of the file it copies, as a copy without damage would be.
  for (const size_t at : {kJournalModeAt, kJournalModeAt + 1}) {
    if (at < mended.size() && at < bytes.size()) mended[at] = bytes[at];
  }
  return mended;
}

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file, IfBlank ifBlank)
    : db{nullptr, sqlite3_close} {
  // SQLite would take a missing or empty file for a new database, and delete its journal.
  const bool blank = !exists(file) || is_empty(file);
  if (blank && ifBlank == IfBlank::Damaged) throw DamagedSave{"the file is missing or empty"};

  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  db.reset(opened);
  Check(result);
  Check(sqlite3_create_function_v2(db.get(), "row_digest", 2,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   RowDigest, nullptr, nullptr, nullptr));
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run("PRAGMA locking_mode = EXCLUSIVE");
  if (const auto verdict = Run("PRAGMA integrity_check(1)"); verdict != "ok") {
    throw DamagedSave{verdict};
  }
  const bool hasTables = !Run("SELECT name FROM sqlite_schema").empty();
  if (hasTables || ifBlank == IfBlank::Damaged) Run("SELECT key, value FROM prefs");

  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
  Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value, digest) WITHOUT ROWID");
  hasDigests = Run("SELECT count(*) FROM pragma_table_info('prefs') WHERE name = 'digest'") == "1";
  writes = static_cast<uint32_t>(std::stoll(Run("PRAGMA user_version")));
}

uint32_t SaveDatabase::WritesIn(std::string_view bytes) {
  // Where SQLite keeps the user version in the file's header, big-endian.
  constexpr size_t kUserVersionAt = 60;
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  if (bytes.size() < kUserVersionAt + 4 || !bytes.starts_with(kHeader)) return 0;
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<uint8_t>(bytes[kUserVersionAt + i]);
  return value;
}

PrefValues SaveDatabase::ReadAll(PrefValues* damaged) {
  PrefValues values;
  // Once a file has digests every row has one: a row without is as damaged as one that differs.
  const Statement rows =
      Prepare(hasDigests ? "SELECT key, value, digest IS row_digest(key, value) FROM prefs"
                         : "SELECT key, value, 1 FROM prefs");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    const bool isWhole = sqlite3_column_int(rows.get(), 2) == 1;
    if (!isWhole && !damaged) continue;
    (isWhole ? values : *damaged).emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  return values;
}

void SaveDatabase::Write(const PrefChanges& changes) {
  Run("BEGIN");
  try {
    if (!hasDigests) AddDigests();
    Apply(changes);
    // The count goes with the frame, so that a copy of the file holds its own.
    Run(fmt::format("PRAGMA user_version = {}", writes + 1).c_str());
    Run("COMMIT");
    ++writes;
    hasDigests = true;
  } catch (...) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveDatabase::AddDigests() {
  Run("ALTER TABLE prefs ADD COLUMN digest");
  Run("UPDATE prefs SET digest = row_digest(key, value)");
}

void SaveDatabase::Apply(const PrefChanges& changes) {
  const Statement replace =
      Prepare("REPLACE INTO prefs (key, value, digest) VALUES (?1, ?2, row_digest(?1, ?2))");
  const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* sql = value ? replace.get() : erase.get();
    Check(Bind(sql, 1, key));
    if (value) Check(std::visit([&](const auto& typed) { return Bind(sql, 2, typed); }, *value));
    Check(sqlite3_step(sql));
    sqlite3_reset(sql);
  }
}

std::string SaveDatabase::Snapshot(const std::filesystem::path& previous) {
  // Damage that came about while we ran must not get into the good copy.
  if (Run("PRAGMA quick_check(1)") != "ok") throw DamagedSave{"the file no longer checks out"};
  std::string bytes = Serialized(db.get(), "main");
  const std::vector<std::string> damaged = hasDigests ? DamagedKeys() : std::vector<std::string>{};
  if (damaged.empty()) return bytes;

  // A byte changed inside a row reads as a value all the same: copied, it would stand in the good
  // copy over the row that it held before, and a restore would give the damage as hers.
  return WithoutDamage(bytes, Files::Read(previous), damaged);
}

std::vector<std::string> SaveDatabase::DamagedKeys() {
  std::vector<std::string> keys;
  const Statement rows =
      Prepare("SELECT key FROM prefs WHERE digest IS NOT row_digest(key, value)");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) keys.push_back(TextAt(rows.get(), 0));
  return keys;
}

int SaveDatabase::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our statements are fixed, so a plain error means that the table is not what we wrote.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedSave{sqlite3_errmsg(db.get())};
  }
  throw std::runtime_error{sqlite3_errmsg(db.get())};
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

std::string SaveDatabase::Run(const char* sql) {
  const Statement statement = Prepare(sql);
  return Check(sqlite3_step(statement.get())) == SQLITE_ROW ? TextAt(statement.get(), 0) : "";
}

}  // namespace engine
