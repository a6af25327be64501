#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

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
  /// One line's work inside the group's transaction.
  using Store = std::function<void(Session&, const Line&)>;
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
  void Write(std::deque<Line>& group);

  Database& database;
  Store store;
  Refused refused;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Line> waiting;
  bool stopping = false;
  std::thread thread;
};

}  // namespace server
