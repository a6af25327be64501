// Some of Asio's headers count on this one having been included.
#include <utility>

#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "server/GameServer.h"
#include "server/store/Database.h"
#include "tests/support/OwnRun.h"
#include "tests/support/server/ChannelPlayer.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using Json = nlohmann::json;
using test::Player;
using namespace std::chrono_literals;

constexpr const char* kWebSocket = "/socket.io/?EIO=4&transport=websocket";

/// Connects `socket` from a loopback address of the test's choosing: every 127.x.y.z is this
/// machine, so one test can be players on several addresses.
void ConnectFrom(asio::ip::tcp::socket& socket, const char* from, uint16_t port) {
  socket.open(asio::ip::tcp::v4());
  socket.bind({asio::ip::make_address(from), 0});
  socket.connect({asio::ip::make_address("127.0.0.1"), port});
}

/// A peer that speaks WebSocket but not necessarily Socket.IO, frame by frame.
class RawPeer {
 public:
  explicit RawPeer(uint16_t port) : RawPeer{port, kWebSocket, "127.0.0.1"} {
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(Read().value_or("").starts_with("0{"));
  }
  /// Whatever the server answers the upgrade with; `accepted` says whether it took it.
  RawPeer(uint16_t port, const std::string& target, const char* from) {
    ConnectFrom(ws.next_layer(), from, port);
    beast::error_code error;
    ws.handshake(refusal, "127.0.0.1", target, error);
    accepted = !error;
  }
  void Send(std::string_view frame, bool binary = false) {
    ws.binary(binary);
    beast::error_code error;
    ws.write(asio::buffer(frame), error);
  }
  /// The next frame, or nothing once the server has closed the connection.
  std::optional<std::string> Read() {
    beast::flat_buffer buffer;
    beast::error_code error;
    ws.read(buffer, error);
    if (error) return {};
    return beast::buffers_to_string(buffer.data());
  }
  bool IsClosedByServer() {
    while (const auto frame = Read()) {
      if (*frame != "2") return false;  // Anything but a ping means it was still talking.
    }
    return true;
  }
  void Close() {
    beast::error_code error;
    ws.next_layer().close(error);
  }

  bool accepted = false;
  websocket::response_type refusal;

 private:
  asio::io_context context;
  websocket::stream<asio::ip::tcp::socket> ws{context};
};

/// One request of Engine.IO's long polling, on a connection of its own: its status and body.
std::pair<unsigned, std::string> Poll(uint16_t port, http::verb verb, const std::string& sid,
                                      const std::string& body = "",
                                      const char* from = "127.0.0.1") {
  asio::io_context context;
  beast::tcp_stream stream{context};
  ConnectFrom(stream.socket(), from, port);
  std::string target = "/socket.io/?EIO=4&transport=polling";
  if (!sid.empty()) target += "&sid=" + sid;
  http::request<http::string_body> request{verb, target, 11};
  request.set(http::field::host, "127.0.0.1");
  request.body() = body;
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  return {response.result_int(), response.body()};
}

/// The sid of the long-polling session that a handshake opened, or "" if it was refused.
std::string SidOf(const std::pair<unsigned, std::string>& handshake) {
  if (handshake.first != 200 || !handshake.second.starts_with('0')) return "";
  return Json::parse(handshake.second.substr(1), nullptr, false).value("sid", "");
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto by = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > by) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
  }
  return true;
}

class HostileSocketTest : public test::OwnRun {
 protected:
  std::unique_ptr<Database> database = Database::Open(folder.Path() / "data");
  GameServer host{*database,
                  {.sockets = {.mostFrameBytes = 4096, .burst = 5, .eventsPerSecond = 1}}};
};

TEST_F(HostileSocketTest, WhatIsNotSocketIoClosesTheConnectionAndTheServerCarriesOn) {
  const std::pair<std::string, bool> frames[] = {
      {"hello", false},
      {"42not json", false},
      {"42[1,2]", false},
      {"451-[\"x\",{\"_placeholder\":true,\"num\":0}]", false},
      {std::string("42[\"x\",\"\0\"]", 10), false},
      {"\x00\x01\x02", true},
      {"42[\"team_chat_send_message\",\"" + std::string(5000, 'a') + "\"]", false},
      {"41", false},
  };
  for (const auto& [frame, binary] : frames) {
    RawPeer peer{host.Port()};
    peer.Send("40");
    ASSERT_TRUE(peer.Read().value_or("").starts_with("40{"));
    peer.Send(frame, binary);
    EXPECT_TRUE(peer.IsClosedByServer()) << frame;
  }
  // The server still serves a player who does things right.
  Player ann{host.Url(), "ann"};
  ann.Connect();
  const auto connected = ann.Await("user_connect_socket_result");
  ASSERT_TRUE(connected);
  EXPECT_EQ((*connected)["status"], 0);
}

TEST_F(HostileSocketTest, AnEventTooDeepOrNotJsonIsRefusedInItsResultAndTheSocketStays) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Deep enough, nesting would overflow the server's stack when it writes the JSON out again.
  const std::pair<std::string, std::string> refused[] = {
      {R"(42["team_chat_send_message",")" + nested(65) + R"("])", "too_deep"},
      {R"(42["team_chat_send_message",)" + nested(1000) + "]", "too_deep"},
      {R"(421["user_connect_socket",")" + nested(2000) + R"("])", "too_deep"},
      {R"(42["team_chat_send_message","{not json"])", "bad_request"},
      {R"(42["team_send_request_heart","[1]"])", "bad_request"},
      {R"(42["team_join_topic","{\"team_id\":1}"])", "not_logged_in"},
  };
  GameServer server{*database, {}};  // Its socket's rate takes every event here at once.
  RawPeer peer{server.Port()};
  peer.Send("40");
  ASSERT_TRUE(peer.Read().value_or("").starts_with("40{"));
  for (const auto& [frame, why] : refused) {
    peer.Send(frame);
    const std::string event = Json::parse(frame.substr(frame.find('[')), nullptr, false)[0];
    EXPECT_EQ(peer.Read().value_or("closed"), R"(42[")" + event +
                                                  R"(_result",{"status":1,"msg":")" + why +
                                                  R"(","data":{},"msg_params":""}])")
        << frame.substr(0, 60);
  }
  // An event the game never sends is its sender's own: nothing answers it.
  peer.Send(R"(42["anything","{not json"])");
  peer.Send(R"(42["team_join_topic","{}"])");
  EXPECT_THAT(peer.Read().value_or(""), testing::HasSubstr("team_join_topic_result"));

  // A line as deep as the game's JSON may go is the team's; one deeper is refused.
  Player ann{server.Url(), "ann"};
  const int64_t team = ann.CreateTeam("Deep");
  ASSERT_TRUE(ann.ConnectToTeam(team));
  const auto say = [&](int depth) {
    Json field = Json::array();  // Under the payload, which is the first level.
    for (int i = 2; i < depth; ++i) field = Json::array({field});
    ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "hi"}, {"x", field}});
    return ann.Await("team_chat_send_message_result").value_or(Json{});
  };
  EXPECT_EQ(say(65)["msg"], "too_deep");
  const Json kept = say(64);
  EXPECT_EQ(kept["status"], 0);
  EXPECT_EQ(kept["data"]["msg"], "hi");
}

TEST_F(HostileSocketTest, AnEventBeforeTheNamespaceConnectOrOnAnotherNamespaceIsRefused) {
  RawPeer early{host.Port()};
  early.Send(R"(42["user_connect_socket","{}"])");
  EXPECT_TRUE(early.IsClosedByServer());
  RawPeer elsewhere{host.Port()};
  elsewhere.Send("40/admin,");
  EXPECT_EQ(elsewhere.Read().value_or(""), R"(44/admin,{"message":"Invalid namespace"})");
}

TEST_F(HostileSocketTest, LongPollsThatOverlapNameNoSessionOrPostTooMuchAreRefused) {
  const auto open = [&] {
    const auto [status, body] = Poll(host.Port(), http::verb::get, "");
    EXPECT_EQ(status, 200u);
    EXPECT_TRUE(body.starts_with("0{")) << body;
    return Json::parse(body.substr(1), nullptr, false).value("sid", "");
  };
  const std::string sid = open();
  EXPECT_EQ(Poll(host.Port(), http::verb::post, "nobody", "40").first, 400u);
  EXPECT_EQ(Poll(host.Port(), http::verb::post, sid, "40"), std::pair(200u, std::string{"ok"}));
  EXPECT_TRUE(Poll(host.Port(), http::verb::get, sid).second.starts_with("40{"));
  // Nothing is queued, so one of two polls at once waits, and the other is refused and ends
  // the session, which the waiting one then hears.
  auto first =
      std::async(std::launch::async, [&] { return Poll(host.Port(), http::verb::get, sid); });
  const auto second = Poll(host.Port(), http::verb::get, sid);
  const std::set<std::pair<unsigned, std::string>> answers{first.get(), second};
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers.begin()->first, 200u);
  EXPECT_EQ(answers.begin()->second, "1");
  EXPECT_EQ(answers.rbegin()->first, 400u);
  EXPECT_EQ(Poll(host.Port(), http::verb::get, sid).first, 400u);

  const std::string other = open();
  ASSERT_EQ(Poll(host.Port(), http::verb::post, other, "40").first, 200u);
  const std::string tooLong = R"(42["team_chat_send_message",")" + std::string(5000, 'a') + "\"]";
  EXPECT_EQ(Poll(host.Port(), http::verb::post, other, "3\x1e" + tooLong).first, 400u);
  EXPECT_EQ(Poll(host.Port(), http::verb::get, other).first, 400u);
  // Both sessions are let go, a moment after they close.
  const auto by = std::chrono::steady_clock::now() + std::chrono::seconds{5};
  while (host.Sockets() > 0 && std::chrono::steady_clock::now() < by) {
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  EXPECT_EQ(host.Sockets(), 0u);
}

TEST_F(HostileSocketTest, LongPollingSessionsTakeTheirAddresssPlacesOnTheTeamChannel) {
  const auto capped = Database::Open(folder.Path() / "capped");
  GameServer server{*capped, {.endpoint = {.connections = {.socketsPerAddress = 2}}}};
  const uint16_t port = server.Port();
  const auto handshake = [&](const char* from) {
    return Poll(port, http::verb::get, "", "", from);
  };
  const std::string first = SidOf(handshake("127.0.0.1"));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(SidOf(handshake("127.0.0.1")).empty());
  // A session holds no connection between its requests, but it holds its place.
  const auto [status, body] = handshake("127.0.0.1");
  EXPECT_EQ(status, 429u);
  const Json refusal = Json::parse(body, nullptr, false);
  EXPECT_EQ(refusal.is_object() ? refusal.value("message", "") : body,
            "Too many connections from one address");
  EXPECT_FALSE(RawPeer(port, kWebSocket, "127.0.0.1").accepted);
  EXPECT_FALSE(SidOf(handshake("127.0.0.2")).empty());  // Everyone else is served.

  // The WebSocket that takes a session over by its sid is that session: it is let in at the
  // cap, and the address has no more room after the move than before it.
  RawPeer moved{port, std::string{kWebSocket} + "&sid=" + first, "127.0.0.1"};
  ASSERT_TRUE(moved.accepted);
  moved.Send("2probe");
  EXPECT_EQ(moved.Read(), "3probe");
  moved.Send("5");
  moved.Send("40");
  EXPECT_TRUE(moved.Read().value_or("").starts_with("40{"));
  EXPECT_EQ(handshake("127.0.0.1").first, 429u);
  EXPECT_FALSE(RawPeer(port, kWebSocket, "127.0.0.1").accepted);
  // Once it has gone, so has its place.
  moved.Close();
  EXPECT_TRUE(Eventually([&] { return !SidOf(handshake("127.0.0.1")).empty(); }, 5s));
}

TEST_F(HostileSocketTest, ALongPollingSessionKeepsItsPlaceWhileItAnswersPingsAndNoLonger) {
  const auto capped = Database::Open(folder.Path() / "capped");
  GameServer server{*capped,
                    {.endpoint = {.connections = {.socketsPerAddress = 1}},
                     .sockets = {.pingIntervalMs = 1000, .pingTimeoutMs = 1000}}};
  const auto poll = [&](http::verb verb, const std::string& sid, const std::string& body = "") {
    return Poll(server.Port(), verb, sid, body);
  };
  const std::string sid = SidOf(poll(http::verb::get, ""));
  ASSERT_FALSE(sid.empty());
  // Past two pings, which it answers, it is still there and still holds the address's place.
  for (int ping = 0; ping < 2; ++ping) {
    ASSERT_EQ(poll(http::verb::get, sid), std::pair(200u, std::string{"2"}));
    ASSERT_EQ(poll(http::verb::post, sid, "3").first, 200u);
  }
  EXPECT_EQ(poll(http::verb::get, "").first, 429u);
  // Left alone, it goes once it misses a ping, and the address may open another.
  EXPECT_TRUE(Eventually([&] { return !SidOf(poll(http::verb::get, "")).empty(); }, 10s));
  EXPECT_EQ(server.Sockets(), 1u);
}

TEST_F(HostileSocketTest, AClientThatStopsReadingIsLetGoOnceItsOutboxIsFull) {
  GameServer slow{*database, {.sockets = {.mostQueuedFrames = 16}}};
  asio::io_context context;
  websocket::stream<asio::ip::tcp::socket> ws{context};
  ConnectFrom(ws.next_layer(), "127.0.0.1", slow.Port());
  ws.handshake("127.0.0.1", kWebSocket);
  // Each asks for an answer as long as itself, and nothing here reads the answers, so the
  // sockets fill, then the outbox; then the server hangs up, and the rest is read to its end.
  auto talk = std::async(std::launch::async, [&ws] {
    const std::string ask = "40/" + std::string(60000, 'n');
    beast::error_code error;
    for (int i = 0; i < 1000 && !error; ++i) ws.write(asio::buffer(ask), error);
    char sink[1 << 16];
    while (!error) ws.next_layer().read_some(asio::buffer(sink), error);
  });
  if (talk.wait_for(20s) != std::future_status::ready) {
    ADD_FAILURE() << "the server kept a client that read nothing";
    ::shutdown(ws.next_layer().native_handle(), SHUT_RDWR);  // Frees the waiting thread.
  }
  talk.get();
}

TEST_F(HostileSocketTest, AFloodFromOneSocketIsDroppedBeyondItsShare) {
  Player ann{host.Url(), "ann"};
  const int64_t team = ann.CreateTeam("Flood");
  ann.Connect();
  ASSERT_TRUE(ann.Await("user_connect_socket_result"));
  for (int i = 0; i < 300; ++i) ann.Emit("team_get_current_message", {{"team_id", team}});
  int answers = 0;
  while (ann.Await("team_get_current_message_result", std::chrono::milliseconds{500})) ++answers;
  EXPECT_GE(answers, 1);
  EXPECT_LE(answers, 15);  // The burst, and what the seconds of answering it refill.
  EXPECT_EQ(host.Sockets(), 1u);
}

}  // namespace
}  // namespace server
