/*
 * Turns the text of a team channel event into an envelope, and the envelope's data into chat
 * records. Parse comes first and the two converters take its result. Input that does not fit gives
 * an empty optional, with a log line where the JSON has the wrong shape.
 */
#include "game/social/records/GameSocketResult.h"

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"

namespace game {

using engine::Json;

std::optional<GameSocketResultBase> GameSocketResultBase::Parse(const std::string& argument) {
  if (argument.empty()) return std::nullopt;
  std::optional<Json> json = Json::TryParse(argument);
  // A server may wrap its object in a text, as the game wraps its own.
  if (json && json->IsString()) json = Json::TryParse(json->AsString());
  if (!json || !json->IsObject()) {
    engine::Log::Error("GameSocketResultBase : the reply is not an object");
    return std::nullopt;
  }
  GameSocketResultBase reply;
  // A missing key leaves its text empty, so a reply without "status" does not pass IsSuccess.
  if (json->Has("status")) reply.status = (*json)["status"].Dump();
  if (json->Has("msg")) reply.msg = (*json)["msg"].Dump();
  if (json->Has("data")) {
    // Text and parsed value are set together, so once HasData is true the converters may
    // dereference dataJson.
    reply.data = (*json)["data"].Dump();
    reply.dataJson = (*json)["data"];
  }
  return reply;
}

std::optional<MessageData> SocketNewMsgResult(const GameSocketResultBase& reply) {
  // HasData lets a list or a JSON null through, since null dumps as "null"; IsObject stops both.
  if (!reply.HasData() || !reply.dataJson->IsObject()) return std::nullopt;
  try {
    return engine::FromJson<MessageData>(*reply.dataJson);
  } catch (const engine::JsonError& error) {
    engine::Log::Error("GameSocketResultBase : {}", error.what());
    return std::nullopt;
  }
}

std::optional<std::vector<MessageData>> SocketCurrentMsgResult(const GameSocketResultBase& reply) {
  if (!reply.HasData()) return std::nullopt;
  try {
    return engine::FromJson<std::vector<MessageData>>(*reply.dataJson);
  } catch (const engine::JsonError& error) {
    engine::Log::Error("OnTeamGetCurrentMsgResult : {}", error.what());
    return std::nullopt;
  }
}

}  // namespace game
