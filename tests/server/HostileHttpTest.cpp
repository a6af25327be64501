#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/Http.h"
#include "server/GameServer.h"
#include "server/store/Database.h"
#include "tests/support/OwnRun.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/Databases.h"
#include "tests/support/server/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// A bare TCP connection from a loopback address of its choosing: every 127.x.y.z is this
/// machine, so one test can be several players on several addresses.
class Wire {
 public:
  explicit Wire(uint16_t port, const char* from = "127.0.0.1")
      : fd{socket(AF_INET, SOCK_STREAM, 0)} {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected = bound && connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~Wire() { close(fd); }
  Wire(const Wire&) = delete;

  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(size_t(sent));
    }
  }
  /// What the server says until it hangs up, or until it is quiet for `patience`.
  std::string Hear(std::chrono::milliseconds patience = 2s) {
    std::string heard;
    for (;;) {
      pollfd wait{.fd = fd, .events = POLLIN};
      if (poll(&wait, 1, int(patience.count())) <= 0) return heard;
      char buffer[4096];
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) {
        closed = true;
        return heard;
      }
      heard.append(buffer, size_t(got));
    }
  }
  /// Whether the server has hung up, waiting at most `patience` for it.
  bool IsCut(std::chrono::milliseconds patience) {
    Hear(patience);
    return closed;
  }
  /// The status line of the answer to a small request.
  std::string Ask(std::string_view path = "/apix/country") {
    const std::string answer = Whole(path);
    return answer.substr(0, answer.find("\r\n"));
  }
  /// The whole answer to a form posted to `path`.
  std::string Whole(std::string_view path, std::string_view form = "") {
    Send("POST " + std::string{path} + " HTTP/1.1\r\nHost: mellowbrook\r\nContent-Length: " +
         std::to_string(form.size()) + "\r\nConnection: close\r\n\r\n" + std::string{form});
    return Hear();
  }

  const int fd;
  bool connected = false, closed = false;
};

class HostileHttpTest : public test::OwnRun {
 protected:
  std::unique_ptr<Database> database = Database::Open(folder.Path() / "data");
  GameServer host{
      *database,
      {.endpoint = {.connections = {.perAddress = 8, .socketsPerAddress = 2, .headPatience = 1s}},
       .api = {.newAccountsPerAddress = 3, .newTeamsPerAddress = 2}}};
};

TEST_F(HostileHttpTest, IdleConnectionsOfOneAddressAreCappedAndCutWhileOthersAreServed) {
  std::vector<std::unique_ptr<Wire>> idle;
  for (int i = 0; i < 40; ++i) {
    idle.push_back(std::make_unique<Wire>(host.Port()));
    ASSERT_TRUE(idle.back()->connected);
    idle.back()->Send("P");  // A head begun and never finished.
  }
  int cutAtOnce = 0;
  for (auto& wire : idle) cutAtOnce += wire->IsCut(100ms);
  EXPECT_EQ(cutAtOnce, 40 - 8);
  // Its address has all it may: it is told so, and when to come back.
  const std::string refusal = Wire{host.Port()}.Whole("/apix/country");
  EXPECT_TRUE(refusal.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << refusal;
  EXPECT_THAT(refusal, testing::HasSubstr("\r\nRetry-After: 1\r\n"));
  EXPECT_EQ(Wire(host.Port(), "127.0.0.2").Ask(), "HTTP/1.1 200 OK");
  // The head never came: they are cut, and their address is served again.
  for (auto& wire : idle) EXPECT_TRUE(wire->IsCut(3s));
  EXPECT_EQ(Wire{host.Port()}.Ask(), "HTTP/1.1 200 OK");
}

TEST_F(HostileHttpTest, RoomIsKeptForNewAddressesAndTheLongestWaitingGoesWhenAllIsTaken) {
  GameServer server{
      *database,
      {.endpoint = {.connections = {.perAddress = 10, .total = 20, .keptForFew = 4, .few = 3}}}};
  std::vector<std::unique_ptr<Wire>> waiting;
  const auto open = [&](const char* from, int count) {
    for (int i = 0; i < count; ++i) {
      waiting.push_back(std::make_unique<Wire>(server.Port(), from));
      waiting.back()->Send("P");  // A head begun, and left to wait.
    }
    std::this_thread::sleep_for(500ms);  // For the server to take them in.
  };
  // Two crowded addresses, each within its own cap, take all but the room kept: a third
  // connection from either is refused, and a player from a new address is served.
  open("127.0.0.1", 8);
  open("127.0.0.2", 8);
  EXPECT_TRUE(Wire(server.Port(), "127.0.0.2").Ask().starts_with("HTTP/1.1 503"));
  EXPECT_EQ(Wire(server.Port(), "127.0.0.3").Ask(), "HTTP/1.1 200 OK");
  // Newcomers that each hold a few take the kept room too. Now all is taken: a crowded address
  // is refused, and a newcomer takes the place of the connection that has waited longest.
  open("127.0.0.4", 2);
  open("127.0.0.5", 2);
  EXPECT_TRUE(Wire(server.Port(), "127.0.0.1").Ask().starts_with("HTTP/1.1 503"));
  EXPECT_FALSE(waiting.front()->IsCut(100ms));
  EXPECT_EQ(Wire(server.Port(), "127.0.0.6").Ask(), "HTTP/1.1 200 OK");
  EXPECT_TRUE(waiting.front()->IsCut(1s));
  for (size_t i = 1; i < waiting.size(); ++i) EXPECT_FALSE(waiting[i]->IsCut(10ms)) << i;
}

TEST_F(HostileHttpTest, TeamChannelConnectionsOfOneAddressAreCappedToo) {
  const std::string upgrade =
      "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: mellowbrook\r\n"
      "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
  std::vector<std::unique_ptr<Wire>> sockets;
  for (int i = 0; i < 3; ++i) {
    sockets.push_back(std::make_unique<Wire>(host.Port()));
    sockets.back()->Send(upgrade);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(sockets[i]->Hear(500ms).starts_with("HTTP/1.1 101")) << i;
  }
  EXPECT_TRUE(sockets[2]->Hear().starts_with("HTTP/1.1 429"));
  // An open socket holds no HTTP place: the address's requests go on.
  EXPECT_EQ(Wire{host.Port()}.Ask(), "HTTP/1.1 200 OK");
  Wire elsewhere{host.Port(), "127.0.0.3"};
  elsewhere.Send(upgrade);
  EXPECT_TRUE(elsewhere.Hear(500ms).starts_with("HTTP/1.1 101"));
}

TEST_F(HostileHttpTest, AHeadTooLargeIsAnsweredWith431) {
  Wire wire{host.Port()};
  wire.Send("POST /apix/country HTTP/1.1\r\nHost: mellowbrook\r\nX-Filler: " +
            std::string(100 << 10, 'a') + "\r\nContent-Length: 0\r\n\r\n");
  const std::string answer = wire.Hear();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 431")) << answer.substr(0, 40);
  EXPECT_EQ(Wire{host.Port()}.Ask(), "HTTP/1.1 200 OK");
}

TEST_F(HostileHttpTest, OneAddressMakesOnlySoManyAccountsAndTeams) {
  const auto post = [&](const std::string& path, const engine::Http::Fields& form) {
    const auto request = engine::Http::Post(host.Url() + "/apix/" + path, form);
    engine::Http::WaitWhileBusy();
    engine::Http::Pump();
    return request.Result();
  };
  const auto login = [&](const std::string& device) {
    return post("user_login_by_device_id",
                {{"device_id", device}, {"username", device}, {"user_id", "0"}});
  };
  std::vector<int64_t> players;
  for (const std::string device : {"a1", "a2", "a3"}) {
    players.push_back(Json::parse(login(device).body)["data"]["user_id"]);
  }
  const auto refused = login("a4");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(Json::parse(refused.body)["msg"], "too_many_new_accounts");
  EXPECT_EQ(login("a1").status, 200);  // A player who has an account logs in as ever.

  const auto create = [&](size_t i, const std::string& name) {
    return post("team_create", {{"device_id", "a" + std::to_string(i + 1)},
                                {"user_id", std::to_string(players[i])},
                                {"team_name", name},
                                {"team_avatar_id", "1"},
                                {"team_type", "0"},
                                {"require_star", "0"}});
  };
  EXPECT_EQ(create(0, "First").status, 200);
  EXPECT_EQ(create(1, "Second").status, 200);
  const auto third = create(2, "Third");
  EXPECT_EQ(third.status, 429);
  EXPECT_EQ(Json::parse(third.body)["msg"], "too_many_new_teams");
}

/// A whole server on each database, for what it keeps there.
class HostileHttpOnEachDatabase : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    database = Open();
    host = std::make_unique<GameServer>(*database,
                                        GameServerOptions{.api = {.newAccountsPerAddress = 3}});
  }
  void TearDown() override {
    host.reset();
    database.reset();
    EachDatabase::TearDown();
  }

  /// The status and the body of a form posted from `from`.
  std::pair<int, Json> Post(const char* from, std::string_view path, std::string_view form) {
    const std::string answer = Wire{host->Port(), from}.Whole(path, form);
    const size_t body = answer.find("\r\n\r\n");
    if (answer.size() < 12 || body == answer.npos) return {0, {}};
    return {std::stoi(answer.substr(9, 3)), Json::parse(answer.substr(body + 4), nullptr, false)};
  }

  std::unique_ptr<Database> database;
  std::unique_ptr<GameServer> host;
};

TEST_P(HostileHttpOnEachDatabase, AccountsOnTheSocialNetworkDrawOnTheSameShareOfNewAccounts) {
  const auto login = [&](const char* from, const std::string& device) {
    return Post(from, "/apix/user_login_by_device_id",
                "device_id=" + device + "&username=" + device + "&user_id=0");
  };
  const auto social = [&](const char* from, const std::string& form) {
    return Post(from, "/social/login", form);
  };
  const char* home = "127.0.0.1";
  EXPECT_EQ(login(home, "a1").first, 200);
  const auto [made, ann] = social(home, "device_id=a1&name=Ann");
  ASSERT_EQ(made, 200);
  EXPECT_EQ(login(home, "a2").first, 200);
  // Three accounts, of either kind, are all that the address may make for now.
  EXPECT_EQ(social(home, "device_id=a2&name=Bob").first, 429);
  const auto [refused, why] = login(home, "a3");
  EXPECT_EQ(refused, 429);
  EXPECT_EQ(why["msg"], "too_many_new_accounts");
  // Logging in to an account that is there makes none.
  EXPECT_EQ(social(home, "device_id=a1&id=" + ann["id"].get<std::string>()).first, 200);
  EXPECT_EQ(login(home, "a1").first, 200);
  EXPECT_EQ(social("127.0.0.2", "device_id=b1&name=Cy").first, 200);
}

TEST_P(HostileHttpOnEachDatabase, TheShareIsDrawnOnOnceARequestHoweverOftenItsTransactionRuns) {
  // Many at once, on as many loops, so that PostgreSQL sends transactions that meet back to run
  // again.
  constexpr int kShare = 24, kTeams = 12;
  host = std::make_unique<GameServer>(
      *database,
      GameServerOptions{.endpoint = {.threads = 8},
                        .api = {.newAccountsPerAddress = kShare, .newTeamsPerAddress = kTeams}});
  const auto together = [](int count, const std::function<std::pair<int, Json>(int)>& each) {
    std::vector<std::future<std::pair<int, Json>>> asked;
    for (int i = 0; i < count; ++i) asked.push_back(std::async(std::launch::async, each, i));
    std::vector<std::pair<int, Json>> answers;
    for (auto& answer : asked) answers.push_back(answer.get());
    return answers;
  };
  const auto logins = together(kShare, [&](int i) {
    const std::string device = "d" + std::to_string(i);
    return Post("127.0.0.1", "/apix/user_login_by_device_id",
                "device_id=" + device + "&username=" + device + "&user_id=0");
  });
  std::vector<int64_t> users;
  for (const auto& [status, reply] : logins) {
    EXPECT_EQ(status, 200) << reply;
    users.push_back(reply["data"].value("user_id", int64_t{0}));
  }
  EXPECT_EQ(
      Post("127.0.0.1", "/apix/user_login_by_device_id", "device_id=late&username=late&user_id=0")
          .first,
      429);
  const auto teams = together(kTeams, [&](int i) {
    return Post("127.0.0.1", "/apix/team_create",
                "device_id=d" + std::to_string(i) + "&user_id=" + std::to_string(users[i]) +
                    "&team_name=Team" + std::to_string(i) +
                    "&team_avatar_id=1&team_type=0&require_star=0");
  });
  for (const auto& [status, reply] : teams) EXPECT_EQ(status, 200) << reply;
  EXPECT_EQ(
      Post("127.0.0.1", "/apix/team_create",
           "device_id=d" + std::to_string(kTeams) + "&user_id=" + std::to_string(users[kTeams]) +
               "&team_name=Late&team_avatar_id=1&team_type=0&require_star=0")
          .first,
      429);
}

TEST_P(HostileHttpOnEachDatabase, APushWhoseBodyIsArrivingIsNeverCutForANewcomerButAStalledOneIs) {
  host = std::make_unique<GameServer>(
      *database, GameServerOptions{.endpoint = {.connections = {.total = 6, .bodyStall = 500ms}}});
  const auto [status, login] =
      Post("127.0.0.1", "/apix/user_login_by_device_id", "device_id=d1&username=d1&user_id=0");
  ASSERT_EQ(status, 200);
  const std::string form =
      "device_id=d1&user_id=" + std::to_string(login["data"]["user_id"].get<int64_t>()) +
      "&username=d1&login_type=0&data_sync=%7B%22cr_i%22%3A%22%7B%5C%22ch"
      "%5C%22%3A%7B%5C%22pg%5C%22%3A3%7D%7D%22%7D&last_time_sync="
      "&is_force_update=0";
  const auto begin = [&](const char* from) {
    auto push = std::make_unique<Wire>(host->Port(), from);
    push->Send("POST /apix/user_sync_data HTTP/1.1\r\nHost: mellowbrook\r\nContent-Length: " +
               std::to_string(form.size()) + "\r\nConnection: close\r\n\r\n" + form.substr(0, 20));
    return push;
  };
  std::vector<std::unique_ptr<Wire>> heads;
  const auto fill = [&](int count) {
    for (int i = 0; i < count; ++i) {
      heads.push_back(std::make_unique<Wire>(host->Port(), "127.0.0.3"));
      heads.back()->Send("P");  // A head begun, and left to wait.
    }
    std::this_thread::sleep_for(500ms);  // For the server to take them in.
  };
  // A push half sent, then heads that wait, fill the server: a newcomer cuts a head, and the push
  // is answered once the rest of its body has come.
  auto arriving = begin("127.0.0.2");
  fill(5);
  EXPECT_EQ(Wire(host->Port(), "127.0.0.9").Ask(), "HTTP/1.1 200 OK");
  EXPECT_TRUE(heads.front()->IsCut(3s));
  arriving->Send(form.substr(20));
  const std::string answer = arriving->Hear();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
  EXPECT_THAT(answer, testing::HasSubstr(R"("status":0)"));
  // One whose body has stopped coming for longer than a stall is cut before the heads that came
  // after it.
  heads.clear();
  auto stalled = begin("127.0.0.4");
  std::this_thread::sleep_for(700ms);
  fill(5);
  EXPECT_EQ(Wire(host->Port(), "127.0.0.10").Ask(), "HTTP/1.1 200 OK");
  EXPECT_TRUE(stalled->IsCut(3s));
}

INSTANTIATE_TEST_SUITE_P(Both, HostileHttpOnEachDatabase, test::kBothDatabases);

/// A script that guesses at account codes, from one address or from many, each guess from a
/// device id of its own as the request rate never sees it; Ann's own code lives all the while.
class CodeGuessing : public HostileHttpOnEachDatabase {
 protected:
  void SetUp() override {
    HostileHttpOnEachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const auto [made, ann] = Post("127.0.0.1", "/social/login", "device_id=phone&name=Ann");
    ASSERT_EQ(made, 200);
    code = Post("127.0.0.1", "/social/code", "device_id=phone&id=" + ann["id"].get<std::string>())
               .second["code"];
  }

  struct Tally {
    int wrong = 0, refused = 0, hits = 0;
  };
  /// Guesses from `from`, each a code that is not Ann's; `hits` counts those that got in.
  void Guess(const std::string& from, int count, Tally& tally) {
    for (int i = 0; i < count; ++i) {
      // Never Ann's: its first letter is always another.
      constexpr std::string_view kLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
      std::string guess = code;
      guess[0] = kLetters[(kLetters.find(code[0]) + 1 + size_t(guesses % 31)) % 32];
      guess.back() = kLetters[size_t(guesses / 31 % 32)];
      ++guesses;
      const int status = Post(from.c_str(), "/social/login",
                              "device_id=guess" + std::to_string(guesses) + "&code=" + guess)
                             .first;
      tally.wrong += status == 403;
      tally.refused += status == 429;
      tally.hits += status == 200;
    }
  }
  std::pair<int, Json> UseCode(const char* from, const std::string& device) {
    return Post(from, "/social/login", "device_id=" + device + "&code=" + code);
  }

  std::string code;
  int guesses = 0;
};

TEST_P(CodeGuessing, OneAddressIsRefusedPastItsWrongCodesAndThenNotEvenTheRightOneIsChecked) {
  const CodeGuesses limits;
  Tally tally;
  Guess("127.0.0.2", 100, tally);
  EXPECT_EQ(tally.wrong, int(limits.perAddress));
  EXPECT_EQ(tally.refused, 100 - int(limits.perAddress));
  EXPECT_EQ(tally.hits, 0);
  EXPECT_EQ(UseCode("127.0.0.2", "thief").first, 429);
  // Ann's tablet, at home, is let in with it, and a right code is no wrong one.
  const auto [status, account] = UseCode("127.0.0.3", "tablet");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(account["name"], "Ann");
}

TEST_P(CodeGuessing, AThousandAddressesAreRefusedPastTheWrongCodesOfAll) {
  const CodeGuesses limits;
  const auto began = std::chrono::steady_clock::now();
  Tally tally;
  for (int address = 0; address < 1000; ++address) {
    Guess("127.1." + std::to_string(address / 250) + "." + std::to_string(address % 250 + 1), 3,
          tally);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // All that the share holds at once, and what it gained back each second of the run.
  EXPECT_GE(tally.wrong, int(limits.perMinute));
  EXPECT_LE(tally.wrong, int(limits.perMinute + seconds * limits.perMinute / 60 + 1));
  EXPECT_EQ(tally.wrong + tally.refused, 3000);
  EXPECT_EQ(tally.hits, 0);
}

INSTANTIATE_TEST_SUITE_P(Both, CodeGuessing, test::kBothDatabases);

/// The server in a process of its own on each database, besieged from one address.
class HttpUnderSiege : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::EndRun();
    server = std::make_unique<test::ServerProcess>(Where());
  }
  void TearDown() override {
    server.reset();
    engine::EndRun();
    EachDatabase::TearDown();
  }

  uint16_t Port() const {
    return uint16_t(std::stoi(server->Url().substr(server->Url().rfind(':') + 1)));
  }

  /// The milliseconds that each of `count` pushes of `ann`'s took, one every 55 ms.
  std::vector<double> Pushes(test::Player& ann, int count) {
    std::vector<double> took;
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const Json reply = ann.Call(
          "user_sync_data", {{"data_sync", Json{{"cr_i", Json{{"ch", {{"pg", i}}}}.dump()}}.dump()},
                             {"last_time_sync", ""},
                             {"is_force_update", "0"}});
      took.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      EXPECT_EQ(reply["status"], 0) << reply;
      std::this_thread::sleep_for(55ms);  // Within the request rate of one device.
    }
    std::sort(took.begin(), took.end());
    return took;
  }

  std::unique_ptr<test::ServerProcess> server;
};

/// A load test: sixteen connections of one address send, back to back, the costliest requests
/// of a megabyte, as fast as the server answers them, while a player of another address pushes
/// a save every 55 ms. Before their cost was bounded, one login whose device info was an object
/// of 60,000 members took half a minute of the server's time, and every push waited for it; a
/// form of half a million fields took 50 ms to decode, twice over on the social network's paths;
/// and an app request that named 49 friends and then one of them half a million times was read
/// while it held the write lock. The bound is on top of what the same pushes take on the machine
/// as it is without the siege, so that a machine busy with other work does not fail it.
TEST_P(HttpUnderSiege, APlayersPushesStayQuickWhileOneAddressSendsTheCostliestRequests) {
  test::Player ann{server->Url(), "ann"};
  const std::vector<double> quiet = Pushes(ann, 60);
  constexpr size_t kBody = (1 << 20) - 1024;
  std::string members = "{";
  for (int i = 0; members.size() < kBody; ++i) {
    members += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
  }
  members += "}";
  std::string fields;
  while (fields.size() < kBody) fields += "a&";
  std::string recipients;
  for (int i = 0; i < 49; ++i) recipients += std::to_string(i) + ",";
  while (recipients.size() < kBody - 256) recipients += "48,";
  /// The path and the form of a siege's `i`th request on its `connection`.
  struct Siege {
    const char* what;
    std::function<std::pair<std::string, std::string>(int connection, int i)> request;
  };
  std::vector<std::string> tokens;  // A player of the social network for each connection.
  for (int connection = 0; connection < 16; ++connection) {
    const std::string answer = Wire{Port(), "127.0.0.2"}.Whole(
        "/social/login", "device_id=siege" + std::to_string(connection) + "&name=Siege");
    tokens.push_back(Json::parse(answer.substr(answer.find("\r\n\r\n") + 4))["token"]);
  }
  const Siege sieges[] = {
      {"logins of a megabyte of members",
       [&](int connection, int i) {
         return std::pair{std::string{"/apix/user_login_by_device_id"},
                          "device_id=siege" + std::to_string(connection) + "-" + std::to_string(i) +
                              "&username=x&user_id=0&client_info=" + members};
       }},
      {"forms of half a million fields",
       [&](int, int) {
         return std::pair{std::string{"/apix/user_sync_data"}, fields};
       }},
      {"forms of half a million fields to the social network",
       [&](int, int) {
         return std::pair{std::string{"/social/login"}, fields};
       }},
      {"app requests naming one friend half a million times",
       [&](int connection, int) {
         return std::pair{std::string{"/graph/me/apprequests"},
                          "access_token=" + tokens[connection] +
                              "&data=%7B%22type%22%3A%22ask_lives%22%7D&to=" + recipients};
       }},
  };
  const auto p99 = [](const std::vector<double>& took) { return took[took.size() * 99 / 100]; };
  for (const Siege& siege : sieges) {
    std::atomic<bool> besieging = true;
    std::atomic<int> answered = 0;
    std::vector<std::thread> connections;
    for (int connection = 0; connection < 16; ++connection) {
      connections.emplace_back([&, connection] {
        for (int i = 0; besieging; ++i) {
          const auto [path, form] = siege.request(connection, i);
          answered += Wire{Port(), "127.0.0.2"}.Whole(path, form).starts_with("HTTP/1.1 ");
        }
      });
    }
    std::this_thread::sleep_for(500ms);
    const std::vector<double> besieged = Pushes(ann, 150);
    besieging = false;
    for (auto& thread : connections) thread.join();
    std::cout << siege.what << ": a push quiet, p50 / p99: " << quiet[quiet.size() / 2] << " / "
              << p99(quiet) << " ms; besieged, p50 / p90 / p99: " << besieged[besieged.size() / 2]
              << " / " << besieged[besieged.size() * 9 / 10] << " / " << p99(besieged) << " ms; "
              << answered << " siege requests answered\n";
    EXPECT_GE(answered, 16) << siege.what;
    EXPECT_LT(p99(besieged), 100 + p99(quiet))
        << siege.what << ": quiet p50 " << quiet[quiet.size() / 2] << " ms, besieged p50 "
        << besieged[besieged.size() / 2] << " ms, " << answered << " siege requests answered";
  }
}

INSTANTIATE_TEST_SUITE_P(Both, HttpUnderSiege, test::kBothDatabases);

}  // namespace
}  // namespace server
