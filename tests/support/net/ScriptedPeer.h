#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// An HTTP server on a loopback port that misbehaves on request.
///   peer.On("/map2.zip", {.body = archive, .cutAfter = 100});
class ScriptedPeer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string headers;               ///< Further lines, each ending in "\r\n".
    std::optional<size_t> cutAfter;    ///< Hangs up after so many bytes of the body.
    std::optional<size_t> stallAfter;  ///< Falls silent after so many, and keeps the line open.
    /// Sends the rest, after those that `stallAfter` lets through, a byte at a time this far apart.
    std::optional<std::chrono::milliseconds> trickle;
  };

  struct Heard {
    std::string method;
    std::string target;
    std::string head;  ///< The request line and the headers, as sent.
    std::string body;
  };

  ScriptedPeer();
  ~ScriptedPeer();

  /// Answers each path that ends in `pathEnd`, whatever its query. Any other gets a 404.
  void On(const std::string& pathEnd, Answer answer);
  std::string Url(const std::string& path = "") const;
  /// Oldest first.
  std::vector<Heard> Requests() const;

 private:
  void Serve(int client);
  Answer AnswerTo(const Heard& request);

  int listener;
  int port;
  std::vector<int> stalled;
  std::vector<std::thread> trickles;
  std::atomic<bool> isClosing = false;
  mutable std::mutex mutex;  ///< Guards the script and the requests.
  std::map<std::string, Answer> script;
  std::vector<Heard> requests;
  std::thread thread;
};

}  // namespace test
