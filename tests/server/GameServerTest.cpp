#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "server/store/Database.h"
#include "tests/support/OwnRun.h"

namespace server {
namespace {

using namespace engine;
using Json = nlohmann::json;

/// The whole server over HTTP, as the game reaches it.
class GameServerTest : public test::OwnRun {
 protected:
  static Http::Response Finish(const Http::Request& request) {
    Http::WaitWhileBusy();
    Http::Pump();
    return request.Result();
  }
  Http::Response Post(const std::string& path, const Http::Fields& form) {
    return Finish(Http::Post(host.Url() + path, form));
  }

  std::unique_ptr<Database> database = Database::Open(folder.Path() / "data");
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
  EXPECT_EQ(Post("/apix/no_such_path", {{"device_id", "pc1"}}).status, 404);
  EXPECT_EQ(Finish(Http::Get(host.Url() + "/apix/team_me")).status, 405);
  Files::Write(folder.Path() / "hello.json", "{}");
  EXPECT_EQ(Finish(Http::Get(host.Url() + "/hello.json")).body, "{}");
}

TEST_F(GameServerTest, TenMegabytesAreRefusedWithAnAnswerAndTheServerCarriesOn) {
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
  EXPECT_GE(refused, 9);
  EXPECT_EQ(Post("/apix/team_me", {{"device_id", "calm"}, {"user_id", "1"}}).status, 200);
}

}  // namespace
}  // namespace server
