#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A parameter or a cell. Integers and texts are all the schema uses.
using Value = std::variant<std::nullptr_t, int64_t, std::string>;
using Values = std::vector<Value>;

struct Row {
  std::vector<std::optional<std::string>> cells;

  bool IsNull(size_t column) const { return !cells.at(column); }
  std::string Text(size_t column) const { return cells.at(column).value_or(""); }
  int64_t Int(size_t column) const;
};

/// The database could not be reached, or refused the work for a reason that is no fault of the
/// request. The caller answers with a failure, and nothing of the work has been kept.
struct StoreUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One transaction's view. Statements use $1, $2… for their parameters, on both databases.
class Session {
 public:
  virtual ~Session() = default;
  virtual std::vector<Row> Query(std::string_view sql, const Values& parameters = {}) = 0;
  /// The number of rows changed.
  virtual int64_t Run(std::string_view sql, const Values& parameters = {}) = 0;
  /// Tells the listeners of `channel`, in every process, once the transaction commits; never if
  /// it does not.
  virtual void Notify(const std::string& channel, const std::string& payload) = 0;

  std::optional<Row> One(std::string_view sql, const Values& parameters = {});
  /// For an INSERT … RETURNING id.
  int64_t Insert(std::string_view sql, const Values& parameters = {});
};

/// Where the server keeps its state: a SQLite file, or a PostgreSQL that several servers share.
/// Safe to use from several threads at once.
class Database {
 public:
  /// "postgresql://…" or "postgres://…" for PostgreSQL; anything else is a folder that holds
  /// the SQLite file. Brings the schema up to date. Throws if it cannot. It and `OpenPostgres` come
  /// with the library `server-postgres`: the game's own server keeps to SQLite, and so does not
  /// load libpq and what that brings in at every start.
  static std::unique_ptr<Database> Open(const std::string& where);
  virtual ~Database() = default;

  /// Runs `work` in one transaction and commits it. A conflict with another writer runs it again,
  /// so `work` must do nothing but talk to the session. What `work` throws rolls it back.
  void Transact(const std::function<void(Session&)>& work) { Run(work, Access::Write); }
  template <class Result>
  Result Transact(const std::function<Result(Session&)>& work) {
    Result result{};
    Transact([&](Session& session) { result = work(session); });
    return result;
  }
  /// The same for work that only reads: it waits for no writer.
  void Read(const std::function<void(Session&)>& work) { Run(work, Access::Read); }
  template <class Result>
  Result Read(const std::function<Result(Session&)>& work) {
    Result result{};
    Read([&](Session& session) { result = work(session); });
    return result;
  }

  virtual bool IsShared() const = 0;  ///< Whether other processes may use it too.
  /// A copy of the whole database into `file`, taken while it runs.
  virtual void Backup(const std::string& file) = 0;

  /// Messages between processes sharing the database: `heard` is called, on a thread of the
  /// database's, with each payload that any process (this one included) sends to `channel`.
  /// `channel` is lower-case letters and "_".
  void Notify(const std::string& channel, const std::string& payload);
  using Heard = std::function<void(const std::string& payload)>;
  int Listen(const std::string& channel, Heard heard);
  /// Once it returns, the listener is never called again.
  void StopListening(int listener);

 protected:
  /// Calls the listeners of `channel`.
  void Deliver(const std::string& channel, const std::string& payload);
  /// Whether anything in this process listens to `channel`.
  bool Hears(const std::string& channel);
  /// The first `Listen` to a channel calls it.
  virtual void StartListening(const std::string& channel) = 0;

  /// `Collided`: another transaction's writes met this one's, which may run again at once;
  /// `TryAgain`: the database is away or held, for a while.
  enum class Outcome { Done, Collided, TryAgain };
  enum class Access { Read, Write };
  /// One attempt at the transaction.
  virtual Outcome Attempt(const std::function<void(Session&)>& work, Access access) = 0;

 private:
  void Run(const std::function<void(Session&)>& work, Access access);

  struct Listener {
    int id;
    std::string channel;
    Heard heard;
  };
  std::mutex listenersMutex;
  std::vector<Listener> listeners;
  std::vector<std::string> started;  ///< The channels that `StartListening` was called for.
  int lastListener = 0;
};

/// Both bring the schema up to date, and throw if they cannot.
std::unique_ptr<Database> OpenSqlite(const std::string& folder);
std::unique_ptr<Database> OpenPostgres(const std::string& url);

/// Brings the schema to the latest version, one step a transaction. `dialect` is "sqlite" or
/// "postgresql".
void Migrate(Database& database, std::string_view dialect);

}  // namespace server
