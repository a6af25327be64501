#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ChildProcess.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace tools {

/// `mellowbrook-server` in a process of its own, which a test can stop, kill and start again.
/// It keeps its port, so the games pointed at it find it again.
class SharedServer {
 public:
  struct Options {
    std::filesystem::path data;  ///< Its SQLite database and its log, `server.log`.
    std::string database;        ///< A PostgreSQL address in place of SQLite, when set.
  };

  /// Starts it, on a free loopback port.
  explicit SharedServer(Options options);

  void Start();
  /// As an operator stops it: SIGTERM, and it finishes what it was answering.
  void Stop();
  /// SIGKILL: whatever it was doing stops where it stood.
  void Kill();
  bool IsRunning() const { return process && process->Pid() > 0; }
  /// "http://127.0.0.1:PORT", the same across restarts.
  const std::string& Url() const { return url; }

 private:
  Options options;
  std::optional<engine::ChildProcess> process;
  std::string url;
  uint16_t port = 0;
};

/// A game played by `mellowbrook-drive` in a process of its own, with its own data folder and
/// device id, told one of the drive's commands at a time.
class GameProcess {
 public:
  struct Options {
    std::string name;  ///< For the messages.
    std::filesystem::path data;
    std::string device;
    std::string server;  ///< The shared server, reached through the game's own relay.
    std::vector<std::string> arguments;  ///< More of the drive's options, such as "--seed".
  };

  /// Starts it.
  explicit GameProcess(Options options);

  void Start();
  /// Closes its input, so that it ends as a player's game would: its save written.
  void Stop();
  /// SIGKILL, as when the device dies.
  void Kill();
  bool IsRunning() const { return process && process->Pid() > 0; }

  /// The drive's answer, `{"ok":…}`, or an error when the game is not running or ends.
  engine::Json Send(std::string_view command);
  /// Tells it a command without waiting for the answer, so that it can be killed while it works
  /// on it. False if it no longer reads.
  bool Post(std::string_view command);
  /// The answer's value; throws with its error.
  engine::Json Do(std::string_view command);

  const Options& Settings() const { return options; }
  /// For the next start, such as another "--now" after a restart that the clock went on through.
  void SetArguments(std::vector<std::string> arguments) {
    options.arguments = std::move(arguments);
  }

 private:
  Options options;
  std::optional<engine::ChildProcess> process;
};

/// The device id of the `index`th game of a run, from 0: the first is a single drive's own.
std::string DeviceIdOf(int index);

/// Several games and a server, told from one script: "NAME: COMMAND" goes to a game; "server
/// start|stop|kill|url" and "start|stop|kill NAME" are its own. One line of JSON answers each.
class Together {
 public:
  struct Options {
    std::vector<std::string> names;
    std::filesystem::path data;          ///< Empty for a folder thrown away at the end.
    std::string database;                ///< For the server it starts.
    std::string server;                  ///< An existing server in place of one of its own.
    std::vector<std::string> arguments;  ///< Passed to each game.
  };

  explicit Together(Options options);
  ~Together();

  engine::Json Answer(std::string_view line);
  void Run(std::istream& in, std::ostream& out);

 private:
  engine::Json Execute(std::string_view line);
  GameProcess& Game(std::string_view name);

  std::optional<engine::Files::TemporaryFolder> scratch;
  std::unique_ptr<SharedServer> server;
  std::vector<std::unique_ptr<GameProcess>> games;
};

}  // namespace tools
