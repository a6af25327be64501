#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/socket/SocketHub.h"

namespace server {

class Database;
class Session;

/// Stores the team chat's lines on a thread of its own, many in one transaction, so that an event
/// loop never waits for the database's write lock and the lines of a busy chat share their
/// commits. Lines are stored in the order they were added, and whatever a line tells its team
/// travels with its transaction, so it is heard only once the line is kept.
class LineWriter {
 public:
  struct Line {
    SocketId socket = 0;
    int64_t user = 0, team = 0;
    std::string msg;
    int64_t stickerId = 0, stickerCate = 0;
    int64_t time = 0;
  };
  struct Outcome {
    bool kept = false;
    std::string text;  ///< Why it was refused; or, once kept, what `Kept` is to be given.
  };
  /// One line's work inside the group's transaction.
  using Store = std::function<Outcome(Session&, const Line&)>;
  struct KeptLine {
    const Line* line;
    const std::string* text;
  };
  /// The lines kept one after another, in order, once their transaction has committed: all of a
  /// group that no refusal comes between.
  using Kept = std::function<void(std::span<const KeptLine>)>;
  /// A line that could not be kept, with the reason to answer its sender with.
  using Refused = std::function<void(const Line&, std::string_view why)>;

  LineWriter(Database& database, Store store, Kept kept, Refused refused);
  /// Stores what is still waiting, then stops.
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;

  /// From any thread.
  void Add(Line line);

 private:
  void Run();
  void Write(std::vector<Line>& lines);
  /// Stores the lines in one transaction and answers those it refused; throws as `Transact`.
  void Commit(const Line* lines, size_t count);

  Database& database;
  Store store;
  Kept kept;
  Refused refused;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Line> waiting;
  std::vector<Outcome> outcomes;  ///< Of the group being stored, by line.
  std::vector<KeptLine> keptRun;
  bool stopping = false;
  std::thread thread;
};

}  // namespace server
