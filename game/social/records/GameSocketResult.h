#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/data/SocialRecords.h"

namespace game {

/// The envelope of every event that the team channel hears: "status", "msg" and "data", each
/// kept as compact JSON.
struct GameSocketResultBase {
  std::string status, msg, data;
  std::optional<engine::Json> dataJson;

  /// None without an argument or for one that is not an object.
  static std::optional<GameSocketResultBase> Parse(const std::string& argument);
  /// Only the number 0: a quoted "0" keeps its quotes and fails.
  bool IsSuccess() const { return status == "0"; }
  /// "data" holds something other than "{}".
  bool HasData() const { return !data.empty() && data != "{}"; }
};

/// A reply that carries one chat entry.
std::optional<MessageData> SocketNewMsgResult(const GameSocketResultBase& reply);
/// A reply that carries the chat's whole list.
std::optional<std::vector<MessageData>> SocketCurrentMsgResult(const GameSocketResultBase& reply);

}  // namespace game
