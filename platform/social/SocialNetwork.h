#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

/// The social network that a phone would have: a login with read permissions, a graph of the
/// player and their friends, and app requests between friends.
namespace platform {

struct LoginResult {
  std::string error;  ///< Empty on success.
  bool cancelled = false;
  std::string accessToken;  ///< A credential: never log it.
};

struct GraphResult {
  std::optional<engine::Json> resultDictionary;  ///< The reply, when it was an object.
  std::string rawResult;
  std::string error;
  bool cancelled = false;
};

enum class HttpMethod { GET, DELETE };

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual void Init(std::function<void()> onInitialised) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;

  virtual bool IsLoggedIn() const = 0;
  /// Shows the network's own login; `done` runs once, also when the player gives up.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> done) = 0;
  virtual void LogOut() = 0;
  /// Empty while no one is logged in.
  virtual std::string CurrentAccessToken() const = 0;

  /// `path` as the graph knows it, such as "me?fields=name,id".
  virtual void API(std::string_view path, HttpMethod method,
                   std::function<void(const GraphResult&)> done) = 0;
  /// The result's dictionary holds the recipients under "to".
  virtual void AppRequest(std::string_view message, const std::vector<std::string>& to,
                          std::string_view data, std::string_view title,
                          std::function<void(const GraphResult&)> done) = 0;
};

/// The desktop's network: the game server's stand-in, reached at the addresses given.
SocialNetwork& Social();
/// Where the stand-in's account chooser and its graph are, such as "http://host/social" and
/// "http://host/graph", and the device's id, which the chooser lists its accounts by. Each is
/// asked at its use, so a server started late is found.
void SetSocialAddresses(std::function<std::string()> chooser, std::function<std::string()> graph,
                        std::function<std::string()> deviceId);

}  // namespace platform
