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

namespace {

/// Where the JSON value that starts at `at` ends, in text already known to be JSON.
size_t EndOfValue(std::string_view json, size_t at) {
  int depth = 0;
  bool quoted = false;
  for (; at < json.size(); ++at) {
    const char c = json[at];
    if (quoted) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        quoted = false;
        if (depth == 0) return at + 1;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) return at;
      if (--depth == 0) return at + 1;
    } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
      return at;
    }
  }
  return at;
}

size_t SkipBlanks(std::string_view json, size_t at) {
  while (at < json.size() &&
         (json[at] == ' ' || json[at] == '\n' || json[at] == '\r' || json[at] == '\t')) {
    ++at;
  }
  return at;
}

}  // namespace

std::optional<Event> ReadEvent(std::string_view frame) {
  if (!frame.starts_with("42")) return {};
  frame.remove_prefix(2);
  // An acknowledgement id may stand before the array; the root namespace has no "/name," part.
  while (!frame.empty() && frame.front() >= '0' && frame.front() <= '9') frame.remove_prefix(1);
  // Checked whole, without building it: every line of the chat passes here, on both sides, and
  // its argument is handed on as the text it came as.
  if (!Json::accept(frame)) return {};
  size_t at = SkipBlanks(frame, 0);
  if (at >= frame.size() || frame[at] != '[') return {};
  at = SkipBlanks(frame, at + 1);
  if (at >= frame.size() || frame[at] != '"') return {};
  const size_t nameEnd = EndOfValue(frame, at);
  Event event{.name = Json::parse(frame.substr(at, nameEnd - at)).get<std::string>()};
  at = SkipBlanks(frame, nameEnd);
  if (frame[at] == ',') {
    const size_t from = SkipBlanks(frame, at + 1);
    event.argument = frame.substr(from, EndOfValue(frame, from) - from);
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
