/*
 * Runs the store's transactions on PostgreSQL through libpq and passes its notifications to
 * listeners. `Attempt` borrows a pooled connection, wraps the work in BEGIN and COMMIT, and turns
 * failures into an outcome that `Database::Run` may try again, or an exception that ends it.
 * Statements go through `Execute`, whose `Check` sorts errors into `Retryable` and final ones.
 * Each channel has a thread with a connection outside the pool, which runs until `stopping` is
 * set.
 */
#include <libpq-fe.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "server/store/Database.h"
#include "server/store/Pool.h"

extern char** environ;

namespace server {
namespace {

constexpr size_t kConnections = 16;
// Bounds how long a quiet listening thread takes to notice `stopping`, and so how long the
// destructor waits for it.
constexpr int kListenPollMilliseconds = 500;
constexpr std::chrono::milliseconds kReconnectPause{500};
constexpr std::chrono::seconds kListenPatience{10};

bool StartsWith(const char* state, std::string_view prefix) {
  return state && std::string_view{state}.starts_with(prefix);
}

/// A failure that another try may not meet: a conflict between writers, or a lost connection.
struct Retryable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Connection final : public Session {
 public:
  explicit Connection(const std::string& url) : handle{PQconnectdb(url.c_str())} {
    if (PQstatus(handle) != CONNECTION_OK) {
      // The message can hold the password only if the address did; it is not logged.
      const std::string why = PQerrorMessage(handle);
      // libpq hands out a handle even when connecting fails, and no destructor runs after a
      // throwing constructor, so it is freed here, once the message is copied.
      PQfinish(handle);
      throw StoreUnavailable{"Cannot reach PostgreSQL: " + why};
    }
    PQsetNoticeProcessor(
        handle, [](void*, const char*) {}, nullptr);
  }
  ~Connection() override { PQfinish(handle); }

  std::vector<Row> Query(std::string_view sql, const Values& parameters) override {
    PGresult* result = Execute(sql, parameters);
    std::vector<Row> rows(PQntuples(result));
    const int columns = PQnfields(result);
    for (int at = 0; at < int(rows.size()); ++at) {
      for (int column = 0; column < columns; ++column) {
        // PQgetvalue gives an empty string for NULL as well, so only this test keeps the two
        // apart.
        if (PQgetisnull(result, at, column)) {
          rows[at].cells.emplace_back();
        } else {
          rows[at].cells.emplace_back(
              std::string{PQgetvalue(result, at, column), size_t(PQgetlength(result, at, column))});
        }
      }
    }
    PQclear(result);
    return rows;
  }

  int64_t Run(std::string_view sql, const Values& parameters = {}) override {
    PGresult* result = Execute(sql, parameters);
    const int64_t changed = std::atoll(PQcmdTuples(result));
    PQclear(result);
    return changed;
  }

  void Notify(const std::string& channel, const std::string& payload) override {
    Query("SELECT pg_notify($1, $2)", {channel, payload});
  }

  bool Healthy() const { return PQstatus(handle) == CONNECTION_OK; }
  PGconn* Raw() { return handle; }

 private:
  PGresult* Execute(std::string_view sql, const Values& parameters) {
    std::vector<std::string> texts;
    // Without the reserve, a growing vector would move the strings, and pointers already taken to
    // short ones would dangle.
    texts.reserve(parameters.size());
    std::vector<const char*> pointers;
    for (const auto& value : parameters) {
      if (const auto* number = std::get_if<int64_t>(&value)) {
        pointers.push_back(texts.emplace_back(std::to_string(*number)).c_str());
      } else if (const auto* text = std::get_if<std::string>(&value)) {
        pointers.push_back(text->c_str());
      } else {
        pointers.push_back(nullptr);
      }
    }
    const std::string& name = Prepared(sql, int(parameters.size()));
    PGresult* result = PQexecPrepared(handle, name.c_str(), int(pointers.size()), pointers.data(),
                                      nullptr, nullptr, 0);
    Check(result);
    return result;
  }

  /// Each statement is parsed once per connection.
  const std::string& Prepared(std::string_view sql, int count) {
    const auto found = prepared.find(sql);
    if (found != prepared.end()) return found->second;
    // Entries are never removed, and one is added only after PQprepare succeeds, so the size gives
    // a name still free on this connection: s0, then s1.
    const std::string name = "s" + std::to_string(prepared.size());
    Check(PQprepare(handle, name.c_str(), std::string{sql}.c_str(), count, nullptr), true);
    return prepared.emplace(std::string{sql}, name).first->second;
  }

  // On failure the result is freed here before the throw; on success it stays with the caller
  // unless `clear` is set. A null result counts as a failure.
  void Check(PGresult* result, bool clear = false) {
    const auto status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
      if (clear) PQclear(result);
      return;
    }
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string why = result ? PQresultErrorMessage(result) : PQerrorMessage(handle);
    PQclear(result);
    // 40: serialisation failures and deadlocks; 08 and 57P: the connection or the server went.
    if (StartsWith(state, "40") || StartsWith(state, "08") || StartsWith(state, "57P") ||
        !Healthy()) {
      throw Retryable{why};
    }
    throw std::runtime_error{"PostgreSQL: " + why};
  }

  PGconn* handle;
  std::map<std::string, std::string, std::less<>> prepared;
};

class PostgresDatabase final : public Database {
 public:
  explicit PostgresDatabase(std::string url)
      : url{std::move(url)}, pool{kConnections, [this] {
                                    return std::make_unique<Connection>(this->url);
                                  }} {}

  ~PostgresDatabase() override {
    // Set before the joins, or the threads would never leave their loops; they are joined here
    // while `url` and the listeners they use still exist.
    stopping = true;
    for (auto& thread : listeningThreads) thread.join();
  }

  bool IsShared() const override { return true; }

  void Backup(const std::string& file) override {
    const std::string dbname = "--dbname=" + url, output = "--file=" + file;
    const char* arguments[] = {"pg_dump", "--format=custom", dbname.c_str(), output.c_str(),
                               nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "pg_dump", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      throw std::runtime_error{"pg_dump, from PostgreSQL's client programs, is needed"};
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error{"pg_dump failed"};
  }

 protected:
  /// Returns once the channel is heard, so that nothing sent after it is missed, or after a
  /// while if the database cannot be reached; the thread keeps trying.
  void StartListening(const std::string& channel) override {
    // Shared, because the thread may fulfil the promise long after the wait below has given up.
    auto listening = std::make_shared<std::promise<void>>();
    auto heard = listening->get_future();
    listeningThreads.emplace_back([this, channel, listening]() mutable {
      while (!stopping) {
        try {
          Hear(channel, listening);
        } catch (const std::exception&) {
          std::this_thread::sleep_for(kReconnectPause);  // The server restarts, most likely.
        }
      }
    });
    heard.wait_for(kListenPatience);
  }

  Outcome Attempt(const std::function<void(Session&)>& work, Access access) override {
    // Held outside the try blocks so that the connection goes back to the pool only after the
    // handlers have rolled back.
    std::unique_ptr<Pool<Connection>::Lease> connection;
    try {
      connection.reset(new Pool<Connection>::Lease{pool.Take()});
    } catch (const StoreUnavailable&) {
      // `Database::Run` pauses and tries again: with 20 tries and pauses doubling from 2 ms up to
      // a second, it gives up after about 11 seconds of waiting.
      return Outcome::TryAgain;
    }
    bool committing = false;
    try {
      (*connection)
          ->Run(access == Access::Write ? "BEGIN ISOLATION LEVEL SERIALIZABLE" : "BEGIN READ ONLY");
      work(**connection);
      committing = true;
      (*connection)->Run("COMMIT");
      return Outcome::Done;
    } catch (const Retryable& error) {
      if (!(*connection)->Healthy()) {
        connection->Discard();
        // A commit whose answer was lost may have been kept or not; the caller must say so.
        if (committing) throw StoreUnavailable{error.what()};
        return Outcome::TryAgain;
      }
      (*connection)->Run("ROLLBACK");
      // The connection still works and only the transaction failed, as with state 40001, so the
      // work may run again almost at once.
      return Outcome::Collided;
    } catch (...) {
      if ((*connection)->Healthy()) {
        (*connection)->Run("ROLLBACK");
      } else {
        connection->Discard();
      }
      throw;
    }
  }

 private:
  /// Pushes sent while this process was not listening are lost: what they told is in the
  /// database, and the game reloads it on its next visit.
  void Hear(const std::string& channel, std::shared_ptr<std::promise<void>>& listening) {
    Connection connection{url};
    // LISTEN takes no parameters, so the name goes into the statement's text; `Listen` has let
    // through only lower-case letters and "_".
    connection.Run("LISTEN \"" + channel + "\"");
    // Null after the first success: a reconnect comes through here again, and setting the promise
    // twice would throw.
    if (listening) {
      listening->set_value();
      listening.reset();
    }
    PGconn* raw = connection.Raw();
    while (!stopping) {
      pollfd wait{.fd = PQsocket(raw), .events = POLLIN};
      // The result is not needed: after input, a timeout or a signal, PQconsumeInput takes what
      // there is and reports a lost connection.
      poll(&wait, 1, kListenPollMilliseconds);
      if (!PQconsumeInput(raw)) throw StoreUnavailable{PQerrorMessage(raw)};
      while (PGnotify* note = PQnotifies(raw)) {
        Deliver(channel, note->extra);
        PQfreemem(note);
      }
    }
  }

  const std::string url;
  Pool<Connection> pool;
  std::atomic<bool> stopping = false;
  std::vector<std::thread> listeningThreads;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url) {
  auto database = std::make_unique<PostgresDatabase>(url);
  // The schema must be current before anyone gets the database; if this throws, the unique_ptr
  // closes it.
  Migrate(*database, "postgresql");
  return database;
}

}  // namespace server
