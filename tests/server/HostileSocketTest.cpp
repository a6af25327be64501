// Some of Asio's headers count on this one having been included.
#include <utility>

#include <poll.h>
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
#include "tests/support/server/Databases.h"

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
  /// Ends the connection under a read that another thread is waiting in, which it wakes.
  void Shut() { ::shutdown(ws.next_layer().native_handle(), SHUT_RDWR); }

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

/// A WebSocket on the team channel from an address of its choosing that never logs in: it
/// upgrades, hears the handshake, and then only listens.
class Squatter {
 public:
  Squatter(uint16_t port, const char* from) {
    ConnectFrom(socket, from, port);
    const std::string upgrade =
        std::string{"GET "} + kWebSocket +
        " HTTP/1.1\r\nHost: mellowbrook\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    beast::error_code error;
    asio::write(socket, asio::buffer(upgrade), error);
    accepted = !error && Heard(5s).starts_with("HTTP/1.1 101");
  }
  /// What the server sends within `patience`, until it is quiet or hangs up.
  std::string Heard(std::chrono::milliseconds patience) {
    std::string heard;
    for (;;) {
      pollfd wait{.fd = socket.native_handle(), .events = POLLIN};
      if (poll(&wait, 1, int(patience.count())) <= 0) return heard;
      char buffer[4096];
      const ssize_t got = recv(socket.native_handle(), buffer, sizeof buffer, 0);
      if (got <= 0) {
        closed = true;
        return heard;
      }
      heard.append(buffer, size_t(got));
      patience = 50ms;  // The rest of what came at once.
    }
  }
  /// Whether the server has hung up, waiting at most `patience` for it.
  bool IsCut(std::chrono::milliseconds patience) {
    const auto by = std::chrono::steady_clock::now() + patience;
    while (!closed && std::chrono::steady_clock::now() < by) Heard(50ms);
    return closed;
  }

  bool accepted = false, closed = false;

 private:
  asio::io_context context;
  asio::ip::tcp::socket socket{context};
};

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
      // Longer than any of the game's, and refused unread, however deep.
      {R"(42["team_chat_send_message",")" + std::string(20'000, '{') + R"("])", "too_long"},
      {R"(42["user_connect_socket",)" + nested(21'000) + "]", "too_long"},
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
  // Its address's share of the channel lifted, so that the server reads all that it asks.
  GameServer slow{
      *database,
      {.endpoint = {.connections = {.socketsPerAddress = 0}}, .sockets = {.mostQueuedFrames = 16}}};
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

/// The team channel at its default caps on each database, against sockets that never log in and
/// an address that floods it; `total` is small enough for a test to fill.
class ChannelUnderSiege : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    database = Open();
  }
  void TearDown() override {
    server.reset();
    database.reset();
    EachDatabase::TearDown();
  }
  void Start(GameServerOptions options) {
    server = std::make_unique<GameServer>(*database, std::move(options));
  }
  /// So many squatters from each of so many addresses, 127.0.`net`.1 and on.
  std::vector<std::unique_ptr<Squatter>> Squat(int addresses, int each, int net = 1) {
    std::vector<std::unique_ptr<Squatter>> squatters;
    for (int a = 1; a <= addresses; ++a) {
      const std::string from = "127.0." + std::to_string(net) + "." + std::to_string(a);
      for (int i = 0; i < each; ++i) {
        squatters.push_back(std::make_unique<Squatter>(server->Port(), from.c_str()));
      }
    }
    return squatters;
  }

  std::unique_ptr<Database> database;
  std::unique_ptr<GameServer> server;
};

TEST_P(ChannelUnderSiege, SocketsThatNeverLogInGiveWayToANewcomerButAPlayersNeverDoes) {
  constexpr int kAll = 48;
  Start({.endpoint = {.connections = {.total = kAll}}});
  // Four a piece from a dozen addresses, each within every cap, fill the server.
  auto squatters = Squat(12, 4);
  for (const auto& squatter : squatters) ASSERT_TRUE(squatter->accepted);
  // A player from an address of its own still logs in and gets onto the channel, each of its
  // connections taking the place of a socket that has waited longest for a login.
  Player ann{server->Url(), "ann"};
  ASSERT_NE(ann.id, 0) << "the login was turned away";
  const int64_t team = ann.CreateTeam("Sieged");
  ASSERT_TRUE(ann.ConnectToTeam(team));
  int cut = 0;
  for (const auto& squatter : squatters) cut += squatter->IsCut(10ms);
  EXPECT_GE(cut, 1);
  EXPECT_TRUE(squatters.front()->IsCut(10ms)) << "the longest waiting goes first";
  // More squatters from new addresses cut each other, never the player's socket.
  auto more = Squat(20, 2, 2);
  for (const auto& squatter : more) EXPECT_TRUE(squatter->accepted);
  ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "still here"}});
  const auto echo = ann.Await("team_chat_send_message_result");
  ASSERT_TRUE(echo);
  EXPECT_EQ((*echo)["data"]["msg"], "still here");
}

TEST_P(ChannelUnderSiege, ASocketNotLoggedInWithinItsPatienceIsClosed) {
  Start({.sockets = {.loginPatienceMs = 1000}});
  Player ann{server->Url(), "ann"};
  const int64_t team = ann.CreateTeam("Patient");
  ASSERT_TRUE(ann.ConnectToTeam(team));
  Squatter squatter{server->Port(), "127.0.0.2"};
  ASSERT_TRUE(squatter.accepted);
  EXPECT_TRUE(squatter.IsCut(10s));
  // Long after its own patience, the player's socket is still there.
  ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "hi"}});
  EXPECT_TRUE(ann.Await("team_chat_send_message_result"));
  EXPECT_EQ(server->Sockets(), 1u);
}

TEST_P(ChannelUnderSiege, AnAddressThatFloodsIsReadNoFasterThanItsShareAndOthersAreServed) {
  Start({});
  // Forty sockets of one address, each at its event rate's burst, send costly frames that are
  // not the game's: 60 KB strings that are not JSON, and JSON nested 21,000 deep.
  constexpr int kSockets = 40, kFrames = 10;
  std::vector<std::unique_ptr<RawPeer>> flood;
  for (int i = 0; i < kSockets; ++i) {
    flood.push_back(std::make_unique<RawPeer>(server->Port(), kWebSocket, "127.0.0.2"));
    ASSERT_TRUE(flood.back()->accepted);
    ASSERT_TRUE(flood.back()->Read().value_or("").starts_with("0{"));
    flood.back()->Send("40");
    ASSERT_TRUE(flood.back()->Read().value_or("").starts_with("40{"));
  }
  const std::string notJson =
      R"(42["team_chat_send_message",")" + std::string(60'000, '{') + R"("])";
  const std::string deep =
      R"(42["team_chat_send_message",)" + std::string(21'000, '[') + std::string(21'000, ']') + "]";
  std::vector<std::future<int>> answered;
  for (int i = 0; i < kSockets; ++i) {
    answered.push_back(std::async(std::launch::async, [&, peer = flood[i].get(), i] {
      for (int f = 0; f < kFrames; ++f) peer->Send(i % 2 ? notJson : deep);
      int answers = 0;
      while (const auto frame = peer->Read()) {
        if (frame->find(R"("msg":"too_long")") == frame->npos) continue;
        if (++answers == kFrames) break;
      }
      return answers;
    }));
  }
  // Meanwhile a player of another address pushes and chats as ever.
  Player ann{server->Url(), "ann"};
  const int64_t team = ann.CreateTeam("Flooded");
  ASSERT_TRUE(ann.ConnectToTeam(team));
  const Json pushed = ann.Call("user_sync_data", {{"data_sync", R"({"cr_i":"{\"ch\":{\"a\":1}}"})"},
                                                  {"last_time_sync", ""},
                                                  {"is_force_update", "0"}});
  EXPECT_EQ(pushed["status"], 0) << pushed;
  ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "over the flood"}});
  const auto echo = ann.Await("team_chat_send_message_result");
  ASSERT_TRUE(echo);
  EXPECT_EQ((*echo)["data"]["msg"], "over the flood");
  // Of the 20 MB sent, the server reads about its share: a megabyte at once and a frame on each
  // socket, then 64 KB a second; the rest waits unread in the network, costing nothing. Without
  // the share, all of it would have been read and refused in well under these seconds.
  std::this_thread::sleep_for(2s);
  for (auto& peer : flood) peer->Shut();
  int total = 0;
  for (auto& each : answered) total += each.get();
  EXPECT_GE(total, 1);
  EXPECT_LT(total, kSockets * kFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(Both, ChannelUnderSiege, test::kBothDatabases);

}  // namespace
}  // namespace server
