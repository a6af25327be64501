#include "engine/net/SocketIoWire.h"

#include <nlohmann/json.hpp>

namespace engine::SocketIoWire {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string EventFrame(std::string_view name, std::string_view argument) {
  std::string frame = "42[" + Json(std::string{name}).dump();
  if (!argument.empty()) frame.append(",").append(argument);
  return frame + "]";
}

std::optional<Event> ReadEvent(std::string_view frame) {
  if (!frame.starts_with("42")) return {};
  frame.remove_prefix(2);
  // An acknowledgement id may stand before the array; the root namespace has no "/name," part.
  while (!frame.empty() && frame.front() >= '0' && frame.front() <= '9') frame.remove_prefix(1);
  const Json values = Json::parse(frame, nullptr, false);
  if (!values.is_array() || values.empty() || !values[0].is_string()) return {};
  Event event{.name = values[0].get<std::string>()};
  if (values.size() > 1) {
    event.argument = values[1].dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return event;
}

std::string OpenFrame(std::string_view sid, int pingIntervalMs, int pingTimeoutMs,
                      size_t maxPayload, bool upgradable) {
  const Json open = {{"sid", sid},
                     {"upgrades", upgradable ? Json::array({"websocket"}) : Json::array()},
                     {"pingInterval", pingIntervalMs},
                     {"pingTimeout", pingTimeoutMs},
                     {"maxPayload", maxPayload}};
  return "0" + open.dump();
}

std::optional<Opening> ReadOpen(std::string_view frame) {
  if (!frame.starts_with('0')) return {};
  const Json open = Json::parse(frame.substr(1), nullptr, false);
  if (!open.is_object() || !open.contains("sid") || !open["sid"].is_string()) return {};
  return Opening{.sid = open["sid"].get<std::string>(),
                 .pingIntervalMs = open.value("pingInterval", 25000),
                 .pingTimeoutMs = open.value("pingTimeout", 20000)};
}

std::string ConnectedFrame(std::string_view sid) { return "40" + Json{{"sid", sid}}.dump(); }

}  // namespace engine::SocketIoWire
