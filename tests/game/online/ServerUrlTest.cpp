/*
 * Checks where the game finds its server: one that it starts itself on the loopback address when
 * none is set, or a shared one named in the settings. The fixture sets the data folder first,
 * because the game's own server puts its database there.
 */
#include "game/online/ServerUrl.h"

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/OwnRun.h"

namespace game {
namespace {

using namespace engine;
using Json = nlohmann::json;

class ServerUrlTest : public test::OwnRun {
 protected:
  ServerUrlTest() { Files::SetDataFolder(folder.Path()); }
};

TEST_F(ServerUrlTest, AGameWithoutAServerRunsOneOfItsOwnWithItsDatabaseInTheDataFolder) {
  auto login = Http::Post(ServerUrl::Api() + "user_login_by_device_id",
                          {{"device_id", "pc"}, {"username", "pc"}, {"user_id", "0"}});
  Http::WaitWhileBusy();
  Http::Pump();
  EXPECT_EQ(Json::parse(login.Result().body)["data"]["fullname"], "Guest1");
  EXPECT_TRUE(exists(folder.Path() / "server/mellowbrook.sqlite"));
  EXPECT_TRUE(ServerUrl::Server().starts_with("http://127.0.0.1:"));

  SocketIo channel{ServerUrl::Socket()};
  bool connected = false;
  channel.On("connect", [&](const std::string&) { connected = true; });
  // The handler sets the flag while the loop pumps the channel. The deadline turns a channel that
  // never connects into a failed check instead of a hang.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  while (!connected && std::chrono::steady_clock::now() < until) SocketIo::Pump();
  EXPECT_TRUE(connected);
}

TEST_F(ServerUrlTest, ASharedServerIsNamedOnceAndItsChannelAndSocialNetworkFollow) {
  Settings::Override("ApiUrl", "https://play.example.org/");
  EXPECT_EQ(ServerUrl::Api(), "https://play.example.org/apix/");
  EXPECT_EQ(ServerUrl::Socket(), "https://play.example.org/socket.io/");
  EXPECT_EQ(ServerUrl::Graph(), "https://play.example.org/graph");
  // A socket address set by itself wins over the one derived from ApiUrl, and its missing final
  // slash is added.
  Settings::Override("SocketUrl", "wss://chat.example.org/socket.io");
  EXPECT_EQ(ServerUrl::Socket(), "wss://chat.example.org/socket.io/");
}

}  // namespace
}  // namespace game
