#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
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
  /// One line's work inside the group's transaction: "" once it is kept, or why it is refused.
  using Store = std::function<std::string(Session&, const Line&)>;
  /// A line that could not be kept, with the reason to answer its sender with.
  using Refused = std::function<void(const Line&, std::string_view why)>;

  LineWriter(Database& database, Store store, Refused refused);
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
  Refused refused;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Line> waiting;
  std::vector<std::string> outcomes;  ///< Of the group being stored, by line.
  bool stopping = false;
  std::thread thread;
};

}  // namespace server
