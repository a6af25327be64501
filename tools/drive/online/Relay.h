#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tools {

/// The line between one game and its server: a loopback port that passes every byte on to the
/// server, and that a test can cut. The game sees real failures, as it would when the network
/// goes, not the device's own offline state.
class Relay {
 public:
  /// `server` is "http://HOST:PORT"; the relay listens on a free loopback port.
  explicit Relay(const std::string& server);
  ~Relay();
  Relay(const Relay&) = delete;

  /// "http://127.0.0.1:PORT", for the game's "ApiUrl".
  std::string Url() const;

  /// Cut: every open connection drops at once, and new ones are closed as soon as they come,
  /// until it is joined again.
  void SetCut(bool cut);
  bool IsCut() const { return cut; }
  /// The next `count` requests whose path holds `path` (any request, but never the team
  /// channel's connection, when it is empty) reach the server, but the line drops as their
  /// answers start back, so the game never hears them (nor sends them again by itself).
  void LoseReplies(int count, std::string path = "");
  /// Replies lost so far, and requests passed on.
  int LostReplies() const { return lost; }

  struct Line;

 private:
  void Run();
  bool IsLosing(std::string_view request);

  std::string host, port;
  int listener = -1;
  int wake[2] = {-1, -1};
  uint16_t ownPort = 0;
  std::atomic<bool> cut = false, stopping = false;
  std::atomic<int> toLose = 0, lost = 0;
  std::mutex losing;
  std::string losingPath;  ///< Guarded by `losing`.
  std::thread thread;
};

}  // namespace tools
