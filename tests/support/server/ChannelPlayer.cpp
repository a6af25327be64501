/*
 * Plays one client of the server: blocking HTTP calls for the account and the team, and a socket
 * whose events pile up in `heard` until `Await` takes them out. The constructor logs in first,
 * since later requests carry the id it obtains. `Connect` must come before `Emit` or `Await`, and
 * events arrive while `Await` pumps the socket. `heard` has no lock, so one thread must do all of
 * this.
 */
#include "tests/support/server/ChannelPlayer.h"

#include <thread>

namespace test {

using namespace engine;

Player::Player(const std::string& url, std::string device) : url{url}, device{std::move(device)} {
  const auto reply =
      Post("user_login_by_device_id", {{"username", this->device}, {"user_id", "0"}});
  id = Json::parse(reply.body)["data"]["user_id"];
}

Http::Response Player::Post(const std::string& path, Http::Fields fields) {
  // The device id goes in front of the caller's fields, whichever method the request came through.
  fields.insert(fields.begin(), {"device_id", device});
  auto request = Http::Post(url + "/apix/" + path, fields);
  // Waits the request out, so that callers can use the result as if the call were synchronous.
  Http::WaitWhileBusy();
  Http::Pump();
  return request.Result();
}

Player::Json Player::Call(const std::string& path, Http::Fields more) {
  Http::Fields fields{{"user_id", std::to_string(id)}, {"username", ""}, {"login_type", "0"}};
  fields.insert(fields.end(), more.begin(), more.end());
  return Json::parse(Post(path, fields).body);
}

int64_t Player::CreateTeam(const std::string& name) {
  return Call("team_create", {{"team_name", name},
                              {"team_avatar_id", "1"},
                              {"team_avatar_url", ""},
                              {"team_type", "0"},
                              {"team_description", ""},
                              {"require_star", "0"}})["data"]["team_id"];
}

bool Player::Join(int64_t team) {
  return Call("team_join", {{"team_id", std::to_string(team)}, {"confirmed", "1"}})["status"] == 0;
}

bool Player::ConnectToTeam(int64_t team) {
  // The answers are awaited in the order the server must give them: the topic is asked for only
  // once the identification has succeeded. A timeout counts as a refusal.
  Connect();
  const auto connected = Await("user_connect_socket_result");
  if (!connected || (*connected)["status"] != 0) return false;
  Emit("team_join_topic", {{"team_id", team}});
  const auto joined = Await("team_join_topic_result");
  return joined && (*joined)["status"] == 0;
}

void Player::Connect(std::optional<int64_t> asUser, std::string channel) {
  socket = std::make_unique<SocketIo>(channel.empty() ? url + "/socket.io/" : channel);
  // Only the events listed here, and "connect", are recorded. Awaiting another name runs into the
  // timeout, so a new event has to be added to this list first.
  for (const char* event : {"user_connect_socket_result", "team_join_topic_result",
                            "team_leave_topic_result", "team_chat_send_message_result",
                            "team_has_request_change_result", "team_get_current_message_result",
                            "team_user_request_time_result", "team_send_request_heart_result",
                            "team_accept_request_heart_result", "team_send_request_boost_result",
                            "team_accept_request_boost_result", "team_has_request_remove_result",
                            "team_edit_result", "team_accept_request_join_result", "disconnect"}) {
    socket->On(event, [this, event](const std::string& argument) {
      // An event without an argument is kept as JSON null, because parsing an empty text would
      // throw.
      heard.push_back(
          {{"event", event}, {"argument", argument.empty() ? Json{} : Json::parse(argument)}});
    });
  }
  // Identifying inside the handler repeats it on each connect. `asUser` is captured by value,
  // since the handler outlives this call.
  socket->On("connect", [this, asUser](const std::string&) {
    heard.push_back({{"event", "connect"}, {"argument", nullptr}});
    Emit("user_connect_socket", {{"login_type", 0},
                                 {"username", device},
                                 {"user_id", asUser.value_or(id)},
                                 {"device_id", device},
                                 {"client_type", "Linux"},
                                 {"client_version", "3.0.2"}});
  });
}

void Player::Emit(const std::string& event, const Json& payload) {
  // Dumped twice: the first gives the object's text, the second quotes it as a JSON string, so
  // {"a":1} goes out as "{\"a\":1}".
  socket->Emit(event, Json(payload.dump()).dump());
}

std::optional<Player::Json> Player::Await(const std::string& event,
                                          std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < until) {
    SocketIo::Pump();
    // The search starts at the oldest event and leaves those of other names for later calls, so
    // events may be awaited in another order than they came. An event already heard is found
    // without waiting.
    for (auto at = heard.begin(); at != heard.end(); ++at) {
      if ((*at)["event"] == event) {
        Json argument = (*at)["argument"];
        heard.erase(at);
        return argument;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
  // Nothing means the time ran out, which differs from a JSON null, the argument of an event that
  // carried none.
  return {};
}

}  // namespace test
