#pragma once

#include <cstdint>
#include <string>

#include "game/core/Singletons.h"
#include "game/online/APIExtensions.h"

namespace game {

/// The game's one client of the game server. Every screen sends through it; it also keeps the
/// player logged in and the save pushed.
class APIServerManager final : public Singleton<APIServerManager> {
 public:
  /// Starts the request and returns at once. Either handler may be empty.
  static void SendPostAPI(const APIBase& apiBase, OnApiSuccess onSuccess, OnApiFailed onFailed);
  static void SendPostAPI(const std::string& protocol, const PostData& data, OnApiSuccess onSuccess,
                          OnApiFailed onFailed);
};

/// Sends with itself as the runner, for code that has no component of its own.
class APIHandler final : public Singleton<APIHandler> {
 public:
  static void SendPost(const std::string& protocol, const PostData& data, OnApiSuccess onSuccess,
                       OnApiFailed onFailed);
  static void SendPost(const APIBase& apiBase, OnApiSuccess onSuccess, OnApiFailed onFailed);
  /// Nothing: no flow reads the server by GET.
  static void SendGetAPI(const std::string&, const PostData&, OnApiSuccess, OnApiFailed) {}
};

}  // namespace game
