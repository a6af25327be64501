#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"

namespace test {

/// A player of the game against a server: their account over HTTP, and the engine's socket
/// client on the team channel, hearing the events the game registers.
class Player {
 public:
  using Json = nlohmann::json;

  /// Logs in from `device`, which makes an account the first time.
  Player(const std::string& url, std::string device);

  engine::Http::Response Post(const std::string& path, engine::Http::Fields fields);
  /// An identified request, with the fields that follow the device id.
  Json Call(const std::string& path, engine::Http::Fields more = {});

  /// Creates a public team that it owns, and gives its id.
  int64_t CreateTeam(const std::string& name);
  /// Joins a public team; whether it was let in.
  bool Join(int64_t team);
  /// Connects, identifies and joins the team's topic; whether all of that succeeded.
  bool ConnectToTeam(int64_t team);

  /// Connects and identifies on every connect, as the game does, as `asUser` (its own id unless
  /// given). `url` is the channel's address; the server's own unless given.
  void Connect(std::optional<int64_t> asUser = {}, std::string url = "");
  /// As the game emits: one argument, a text of compact JSON.
  void Emit(const std::string& event, const Json& payload);
  /// The argument of the first event of that name heard, waiting for it; it is then forgotten.
  std::optional<Json> Await(const std::string& event,
                            std::chrono::milliseconds patience = std::chrono::seconds{10});

  std::string url, device;
  int64_t id = 0;
  std::unique_ptr<engine::SocketIo> socket;
  std::vector<Json> heard;
};

}  // namespace test
