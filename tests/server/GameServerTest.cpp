/*
 * Starts the server inside the test and speaks to it from outside, as a client would. The shared
 * fixture gives each test a fresh database and a small request allowance, and turns each HTTP call
 * into one that waits for its answer. The TLS test makes its own certificate, then logs in with
 * curl and opens a channel on the same port. The last test leaves HTTP aside and watches the
 * SQLite file grow while the database is open.
 */
#include "server/GameServer.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/ChildProcess.h"
#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "engine/storage/Files.h"
#include "server/store/Database.h"
#include "tests/support/OwnRun.h"

namespace server {
namespace {

using namespace engine;
using Json = nlohmann::json;

/// The whole server over HTTP, as the game reaches it.
class GameServerTest : public test::OwnRun {
 protected:
  // Makes a request synchronous: it waits until no request is busy, pumps once to take in the
  // outcome, and then reads the result.
  static Http::Response Finish(const Http::Request& request) {
    Http::WaitWhileBusy();
    Http::Pump();
    return request.Result();
  }
  Http::Response Post(const std::string& path, const Http::Fields& form) {
    return Finish(Http::Post(host.Url() + path, form));
  }

  // Declared before the server, which uses it by reference: members are built in this order and
  // destroyed in reverse, so the database outlives the server.
  std::unique_ptr<Database> database = Database::Open(folder.Path() / "data");
  // The allowance of 30 requests at once and one more each second is what the flood test counts
  // on. Content is served from the test's own folder.
  GameServer host{*database, {.content = folder.Path(), .api = {.burst = 30, .perSecond = 1}}};
};

TEST_F(GameServerTest, AnswersTheGamesPathsTheLookUpsAndTheContentOnOnePort) {
  const auto login = Post("/apix/user_login_by_device_id",
                          {{"device_id", "pc1"}, {"username", "pc1"}, {"user_id", "0"}});
  EXPECT_EQ(login.status, 200);
  EXPECT_EQ(login.Header("content-type"), "application/json");
  EXPECT_EQ(Json::parse(login.body)["data"]["fullname"], "Guest1");
  EXPECT_EQ(Post("/apix/country", {}).body, R"({"countryCode":"US","country":"United States"})");
  EXPECT_EQ(Finish(Http::Get(host.Url() + "/geo/json?fields=status,country,city,countryCode")).body,
            R"({"status":"success","country":"United States","city":"","countryCode":"US"})");
  // An unknown path is answered 404, while a known one asked for with the wrong method is answered
  // 405.
  EXPECT_EQ(Post("/apix/no_such_path", {{"device_id", "pc1"}}).status, 404);
  EXPECT_EQ(Finish(Http::Get(host.Url() + "/apix/team_me")).status, 405);
  // Written while the server is already running, so it has to be found when it is asked for.
  Files::Write(folder.Path() / "hello.json", "{}");
  EXPECT_EQ(Finish(Http::Get(host.Url() + "/hello.json")).body, "{}");
}

TEST_F(GameServerTest, TenMegabytesAreRefusedWithAnAnswerAndTheServerCarriesOn) {
  // `10 << 20` is 10,485,760 bytes. The refusal must arrive as a proper 413, not as a broken
  // connection.
  const auto huge = Post("/apix/user_sync_data",
                         {{"device_id", "pc1"}, {"data_sync", std::string(10 << 20, 'x')}});
  EXPECT_EQ(huge.status, 413);
  EXPECT_EQ(Post("/apix/country", {}).status, 200);
}

TEST_F(GameServerTest, AFloodFromOneDeviceIsSlowedWhileOthersAreServed) {
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    const auto reply = Post("/apix/team_me", {{"device_id", "flood"}, {"user_id", "1"}});
    if (reply.status == 429) {
      ++refused;
      EXPECT_EQ(reply.body, R"({"status":1,"data":{},"msg":"too_many_requests","msg_params":""})");
    }
  }
  // Forty requests against an allowance of thirty leave ten to refuse. One fewer is accepted,
  // because a run that lasts over a second earns one request back.
  EXPECT_GE(refused, 9);
  // The same address under another device id is still served, so the allowance is counted by
  // device.
  EXPECT_EQ(Post("/apix/team_me", {{"device_id", "calm"}, {"user_id", "1"}}).status, 200);
}

}  // namespace
}  // namespace server

namespace server {
namespace {

/// With a certificate and its key, the same server speaks only https and wss.
TEST(SecureGameServerTest, AnswersOverTlsAndCarriesTheChannelOverWss) {
  engine::EndRun();
  Files::TemporaryFolder folder;
  const std::string cert = (folder.Path() / "cert.pem").string();
  const std::string key = (folder.Path() / "key.pem").string();
  engine::ChildProcess openssl{
      "openssl",
      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
       "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
       "subjectAltName=IP:127.0.0.1"}};
  ASSERT_EQ(openssl.Wait(), 0);
  const auto database = Database::Open((folder.Path() / "data").string());
  GameServer host{*database, {.endpoint = {.certificate = cert, .key = key}}};
  ASSERT_TRUE(host.Url().starts_with("https://"));

  engine::ChildProcess curl{"curl",
                            {"-s", "--cacert", cert, "-d", "device_id=tls&user_id=0",
                             host.Url() + "/apix/user_login_by_device_id"}};
  EXPECT_THAT(curl.Line().value_or(""), testing::HasSubstr(R"("fullname":"Guest1")"));
  engine::ChildProcess plain{"curl",
                             {"-s", "-o", "/dev/null", "-w", "%{http_code}", "-d", "x=1",
                              "http://127.0.0.1:" + std::to_string(host.Port()) + "/apix/country"}};
  // curl prints 000 as the status when it got no HTTP response, and the fallback gives the same
  // for no output at all.
  EXPECT_EQ(plain.Line().value_or("000"), "000");  // Plain HTTP gets no answer.

  engine::SocketIo channel{host.Url() + "/socket.io/", {.authorities = cert}};
  std::vector<std::string> heard;
  channel.On("connect", [&](const std::string&) {
    // Encoded twice: the event's argument is a JSON string whose text is itself a JSON object. It
    // names the device that logged in over https above.
    channel.Emit("user_connect_socket",
                 Json(Json{{"device_id", "tls"}, {"user_id", 1}}.dump()).dump());
  });
  channel.On("user_connect_socket_result",
             [&](const std::string& argument) { heard.push_back(argument); });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  while (heard.empty() && std::chrono::steady_clock::now() < until) engine::SocketIo::Pump();
  // An empty list here means the ten seconds ran out before the channel answered.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(Json::parse(heard[0])["status"], 0);
}

TEST(SqliteStoreTest, CommitsReachTheFileItselfWhileTheServerKeepsItOpen) {
  Files::TemporaryFolder folder;
  const auto database = Database::Open((folder.Path() / "data").string());
  const auto file = folder.Path() / "data" / "mellowbrook.sqlite";
  const auto before = std::filesystem::file_size(file);
  for (int i = 0; i < 500; ++i) {
    // Each insert is a transaction of its own, so this makes 500 commits and at least 100,000
    // bytes of payload.
    database->Transact([&](Session& session) {
      session.Run("INSERT INTO notices (channel, payload, created) VALUES ($1, $2, $3)",
                  {std::string{"test"}, std::string(200, 'x'), int64_t{i}});
    });
  }
  // The commits go to the log first; the server copies them into the file as it runs, rather
  // than only when it closes, so the log never grows without end.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  // The copying need not be done when the last commit returns, so the size is looked at every 50
  // ms for up to ten seconds. The database stays open throughout, so closing it can't be what made
  // the file grow.
  while (std::filesystem::file_size(file) <= before && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
  }
  EXPECT_GT(std::filesystem::file_size(file), before);
}

}  // namespace
}  // namespace server
