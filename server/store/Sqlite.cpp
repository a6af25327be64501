#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "server/store/Database.h"
#include "server/store/Pool.h"

namespace server {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr size_t kConnections = 8;
constexpr const char* kFileName = "mellowbrook.sqlite";
/// How often a listening server looks for what other processes left it, and how long such a
/// notice is kept for a server that looks late.
constexpr std::chrono::milliseconds kNoticePoll{500};
/// How often the log of commits is copied into the file, on a thread of its own.
constexpr std::chrono::milliseconds kCheckpointEvery{1000};
/// The log of commits starts over once it holds this much: a copy that never waits for anyone
/// cannot start it over while readers come and go without a pause, and steady traffic would
/// grow it without end. Its file is cut back to this when it does.
constexpr int64_t kJournalRestartBytes = 4 << 20;
/// How long starting the log over may hold this process's writers, waiting for the readers of
/// the frames before; past it they go on, and it is tried again at the next turn.
constexpr int kRestartPatienceMs = 50;
constexpr int64_t kNoticeSeconds = 3600;

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class Connection final : public Session {
 public:
  /// `filling` hears, after each commit, how many bytes the log holds.
  explicit Connection(const std::string& file, std::function<void(int64_t)> filling = {})
      : filling{std::move(filling)} {
    if (sqlite3_open_v2(file.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      const std::string why = handle ? sqlite3_errmsg(handle) : "out of memory";
      sqlite3_close(handle);
      throw std::runtime_error{"Cannot open " + file + ": " + why};
    }
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // A commit in WAL mode with NORMAL survives the process being killed; only a power cut can
    // take back the last commits, and even then the file stays whole.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA foreign_keys = ON");
    // The commit that fills the log would otherwise copy it into the file, and wait for the disk
    // twice, while it holds the write lock and every writer behind it waits too: the server's
    // own thread does it, beside the writers.
    Run("PRAGMA wal_autocheckpoint = 0");
    Run("PRAGMA journal_size_limit = " + std::to_string(kJournalRestartBytes));
    pageBytes = Query("PRAGMA page_size", {}).at(0).Int(0);
    if (this->filling) sqlite3_wal_hook(handle, &Connection::Committed, this);
  }
  ~Connection() override {
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
  }

  std::vector<Row> Query(std::string_view sql, const Values& parameters) override {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    // Reset however it ends: a statement left part read would hold its snapshot of the file
    // open, and the log could never start over.
    struct Reset {
      sqlite3_stmt* statement;
      ~Reset() { sqlite3_reset(statement); }
    } reset{statement};
    std::vector<Row> rows;
    for (;;) {
      const int step = sqlite3_step(statement);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) Fail(step);
      Row& row = rows.emplace_back();
      for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        if (text) {
          row.cells.emplace_back(std::string{reinterpret_cast<const char*>(text),
                                             size_t(sqlite3_column_bytes(statement, column))});
        } else {
          row.cells.emplace_back();
        }
      }
    }
    return rows;
  }

  int64_t Run(std::string_view sql, const Values& parameters = {}) override {
    Query(sql, parameters);
    return sqlite3_changes64(handle);
  }

  void Notify(const std::string& channel, const std::string& payload) override {
    notes.emplace_back(channel, payload);
  }

  bool InTransaction() const { return !sqlite3_get_autocommit(handle); }
  /// What one frame of the log takes: a page and its header.
  int64_t FrameBytes() const { return pageBytes + 24; }

  /// What the transaction will tell once it commits.
  std::vector<std::pair<std::string, std::string>> notes;

  /// Whether the last failure was another writer holding the database.
  bool busy = false;

 private:
  static int Committed(void* self, sqlite3*, const char*, int frames) {
    auto* connection = static_cast<Connection*>(self);
    connection->filling(frames * connection->FrameBytes());
    return SQLITE_OK;
  }

  sqlite3_stmt* Prepare(std::string_view sql, const Values& parameters) {
    // Found without a copy of the text: a chat line's statements come a thousand times a second.
    auto found = statements.find(sql);
    if (found == statements.end()) {
      sqlite3_stmt* made = nullptr;
      if (sqlite3_prepare_v3(handle, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &made,
                             nullptr) != SQLITE_OK) {
        Fail(sqlite3_errcode(handle));
      }
      found = statements.emplace(std::string{sql}, made).first;
    }
    sqlite3_stmt* const statement = found->second;
    sqlite3_clear_bindings(statement);
    std::string name = "$";
    for (size_t at = 0; at < parameters.size(); ++at) {
      // "$1" is a named parameter to SQLite, so it is found by name, whatever the order of use.
      name.resize(1);
      name += std::to_string(at + 1);
      const int index = sqlite3_bind_parameter_index(statement, name.c_str());
      if (index == 0) continue;
      std::visit(
          [&](const auto& value) {
            using Type = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Type, std::nullptr_t>) {
              sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<Type, int64_t>) {
              sqlite3_bind_int64(statement, index, value);
            } else {
              sqlite3_bind_text(statement, index, value.data(), int(value.size()),
                                SQLITE_TRANSIENT);
            }
          },
          parameters[at]);
    }
    return statement;
  }

  [[noreturn]] void Fail(int code) {
    busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    const std::string why = sqlite3_errmsg(handle);
    if (busy) throw StoreUnavailable{why};
    throw std::runtime_error{"SQLite: " + why};
  }

  sqlite3* handle = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements;
  std::function<void(int64_t)> filling;
  int64_t pageBytes = 4096;
};

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(std::string file)
      : file{std::move(file)}, pool{kConnections, [this] {
                                      return std::make_unique<Connection>(
                                          this->file, [this](int64_t bytes) { Filled(bytes); });
                                    }} {
    checkpointer = std::thread{[this] { Checkpoint(); }};
  }

  ~SqliteDatabase() override {
    {
      std::lock_guard lock{pollMutex};
      stopping = true;
    }
    pollWake.notify_all();
    if (poller.joinable()) poller.join();
    checkpointer.join();
  }

  bool IsShared() const override { return false; }

  void Backup(const std::string& copy) override {
    std::filesystem::remove(copy);
    auto connection = pool.Take();
    connection->Run("VACUUM INTO $1", {copy});
  }

 protected:
  /// The server's own notices reach it at its commits; those that another process left in the
  /// file, such as an operator's ban, are looked for a few times a second.
  void StartListening(const std::string&) override {
    std::lock_guard lock{pollMutex};
    if (poller.joinable()) return;
    int64_t seen = 0;
    Read([&](Session& session) {
      seen = session.One("SELECT COALESCE(MAX(id), 0) FROM notices")->Int(0);
    });
    poller = std::thread{[this, seen] { Poll(seen); }};
  }

  Outcome Attempt(const std::function<void(Session&)>& work, Access access) override {
    // Writers of this process wait their turn here rather than in SQLite's busy handler, which
    // sleeps for milliseconds at a time between its looks at the lock; that handler is left to
    // the operator's commands, which open the file from processes of their own.
    std::unique_lock turn{writing, std::defer_lock};
    if (access == Access::Write) turn.lock();
    auto connection = pool.Take();
    connection->busy = false;
    connection->notes.clear();
    std::vector<std::pair<std::string, std::string>> heardHere;
    try {
      // IMMEDIATE takes the write lock at once, so two writers never deadlock halfway; readers
      // take none.
      connection->Run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
      work(*connection);
      for (auto& note : connection->notes) {
        if (Hears(note.first)) {
          heardHere.push_back(std::move(note));
        } else {
          Leave(*connection, note.first, note.second);
        }
      }
      connection->Run("COMMIT");
    } catch (...) {
      if (connection->InTransaction()) connection->Run("ROLLBACK");
      if (connection->busy) return Outcome::TryAgain;
      throw;
    }
    if (turn.owns_lock()) turn.unlock();
    for (const auto& [channel, payload] : heardHere) Deliver(channel, payload);
    return Outcome::Done;
  }

 private:
  /// Kept in the file, in the transaction that it tells of, for the servers that poll it.
  static void Leave(Session& session, const std::string& channel, const std::string& payload) {
    const int64_t now = UnixNow();
    session.Run("DELETE FROM notices WHERE created < $1", {now - kNoticeSeconds});
    session.Run("INSERT INTO notices (channel, payload, created) VALUES ($1, $2, $3)",
                {channel, payload, now});
  }

  void Poll(int64_t seen) {
    std::unique_lock lock{pollMutex};
    while (!pollWake.wait_for(lock, kNoticePoll, [this] { return stopping; })) {
      lock.unlock();
      std::vector<Row> notices;
      try {
        Read([&](Session& session) {
          notices = session.Query(
              "SELECT id, channel, payload FROM notices WHERE id > $1 ORDER BY id", {seen});
        });
      } catch (const std::exception&) {
        notices.clear();  // Busy, most likely: looked for again at the next turn.
      }
      for (const Row& notice : notices) {
        seen = notice.Int(0);
        Deliver(notice.Text(1), notice.Text(2));
      }
      lock.lock();
    }
  }

  /// After each commit: a log that has grown past its bound wakes the copier at once.
  void Filled(int64_t bytes) {
    if (bytes < kJournalRestartBytes) return;
    {
      std::lock_guard lock{pollMutex};
      if (restartAsked) return;
      restartAsked = true;
    }
    pollWake.notify_all();
  }

  /// Copies what the log holds into the file, without taking the write lock: writers go on
  /// meanwhile, and the last connection to close copies the rest. Once the log has grown past
  /// its bound, it is also started over: this process's writers wait the moment that it takes
  /// for the last frames to be copied and for the readers of the frames before to finish, so
  /// that the next commit writes the log from its start and cuts its file back.
  void Checkpoint() {
    std::optional<Connection> connection;
    bool waitATurn = false;
    std::unique_lock lock{pollMutex};
    while (!stopping) {
      pollWake.wait_for(lock, kCheckpointEvery,
                        [&] { return stopping || (restartAsked && !waitATurn); });
      waitATurn = false;
      if (stopping) break;
      restartAsked = false;
      lock.unlock();
      try {
        if (!connection) {
          connection.emplace(file);
          connection->Run("PRAGMA busy_timeout = " + std::to_string(kRestartPatienceMs));
        }
        const Row copied = connection->Query("PRAGMA wal_checkpoint(PASSIVE)", {}).at(0);
        // Its columns: whether it was busy, the frames in the log, and those copied.
        if (copied.Int(1) * connection->FrameBytes() >= kJournalRestartBytes) {
          std::lock_guard turn{writing};
          // Readers that outlasted its patience: tried again at the next turn, not at the next
          // commit, so that the writers are not held again and again.
          waitATurn = connection->Query("PRAGMA wal_checkpoint(RESTART)", {}).at(0).Int(0) != 0;
        }
      } catch (const std::exception&) {
        connection.reset();  // Busy with another's checkpoint, most likely: again at the next turn.
      }
      lock.lock();
    }
  }

  const std::string file;
  std::mutex writing;
  Pool<Connection> pool;
  std::mutex pollMutex;
  std::condition_variable pollWake;
  bool stopping = false, restartAsked = false;
  std::thread poller, checkpointer;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = std::filesystem::path{folder} / kFileName;
  // SQLite takes an empty file for an empty database, so a file that lost its contents would
  // quietly start a server with no players. The operator must hear of it.
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    std::cerr << "Beginning a new database in " << file.string() << '\n';
  } else if (size == 0) {
    std::cerr << "The database " << file.string()
              << " is an empty file: beginning a new database in it, with no players. If it "
                 "held players, restore it from a backup before starting the server.\n";
  }
  auto database = std::make_unique<SqliteDatabase>(file.string());
  Migrate(*database, "sqlite");
  return database;
}

}  // namespace server
