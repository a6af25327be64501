#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

/// A player's two devices on one server, each a game of its own, played by taps.
class TwoDevices : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }

  /// From the map's settings to the social network's own login.
  void OpenSocialLogin(std::string_view game) {
    players.ClearPopups(game);
    Do(fmt::format("{}: tap btnMenu", game));
    Do(fmt::format("{}: until btnSetting 5", game));
    Do(fmt::format("{}: tap btnSetting", game));
    Do(fmt::format("{}: until btnLike 10", game));
    Do(fmt::format("{}: wait 1", game));
    Do(fmt::format("{}: tap btnLike", game));
    Do(fmt::format("{}: until btnLogin 10", game));
    Do(fmt::format("{}: wait 1", game));
    Do(fmt::format("{}: tap btnLogin", game));
    Do(fmt::format("{}: until AccountChooser 10", game));
    ASSERT_FALSE(HasFailure()) << Do(fmt::format("{}: problems", game)).Dump();
    Do(fmt::format("{}: wait 1", game));
  }

  /// The gems and the first world's coins, as the save holds them.
  std::pair<int, int> Balances(std::string_view game) {
    return {players.Stored(game, "cr_i")["pg"].IntOr(0),
            players.Stored(game, "world1_i")["map_coin"].IntOr(0)};
  }

  Players players{{"ann", "bob"}};
};

TEST_F(TwoDevices, APlayerTakesTheirSaveToASecondDevice) {
  // Twenty levels offline, then online: the server gives an account and takes the save.
  Do("ann: online off");
  players.WinAndReturn("ann", 20);
  EXPECT_EQ(players.Pref("ann", "SyncUserId"), 0);
  Do("ann: online on");
  Do("ann: wait 5");
  const int64_t account = players.Pref("ann", "SyncUserId");
  ASSERT_GT(account, 0);
  EXPECT_FALSE(Do("ann: get SyncLastTime").Text().empty());

  // The account goes to the social network, which gives a code for the other device.
  OpenSocialLogin("ann");
  Do("ann: type Maya");
  Do("ann: tap btnCreate");
  Do("ann: wait 3");
  ASSERT_EQ(players.Pref("ann", "SyncLoginType"), 1);
  EXPECT_EQ(players.Pref("ann", "SyncUserId"), account);
  // With the first login's reward, once a push has taken it to the server.
  Do("ann: wait 4");
  const auto annBalances = Balances("ann");
  // The chooser, which shows an account's code, opens only while the network is logged out; the
  // code is asked for here as its key button asks.
  const Json social = players.Stored("ann", "social_s");
  const auto asked =
      engine::Http::Post(Do("server url").Text() + "/social/code",
                         {{"device_id", players.DeviceOf("ann")}, {"id", social["fbId"].Text()}});
  engine::Http::WaitWhileBusy();
  engine::Http::Pump();
  const std::string code = Json::Parse(asked.Result().body)["code"].Text();
  ASSERT_EQ(code.size(), 8u) << asked.Result().body;

  // The second device has a few levels of its own when the player logs in there (short of the
  // fifth, where the resort's tutorial would take the map).
  players.WinAndReturn("bob", 3);
  Do("bob: wait 5");
  ASSERT_GT(players.Pref("bob", "SyncUserId"), 0);
  ASSERT_NE(players.Pref("bob", "SyncUserId"), account);
  OpenSocialLogin("bob");
  Do("bob: tap codeEntry");
  Do(fmt::format("bob: type {}", code));
  // The server tells the devices apart by the time of their last sync, to the second, so the
  // second device takes the save in a later second than the first one last pushed, as a player's
  // would.
  std::this_thread::sleep_for(std::chrono::milliseconds{1100});
  Do("bob: tap btnUseCode");
  Do("bob: until ChooseDataController 20");
  EXPECT_THAT(players.Text("bob", "localDataItemUI/Image/Image/txtLevel"), testing::HasSubstr("4"));
  EXPECT_THAT(players.Text("bob", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("21"));
  Do(fmt::format("bob: tap {}", players.Find("bob", "btnChoose", "serverDataItemUI")));
  Do("bob: wait 8");
  EXPECT_EQ(players.Pref("bob", "SyncUserId"), account);
  EXPECT_EQ(Do("bob: scene"), Json{1});
  EXPECT_EQ(Balances("bob"), annBalances);
  EXPECT_EQ(players.Pref("bob", "SyncForceLastDeviceId"), 0);  // Its save is the server's now.

  // The first device plays on, and its push is refused: it holds a win that the server never
  // saw, so the player is asked, and here takes the save that now counts.
  Do("stop ann");
  Do("start ann");
  players.WinAndReturn("ann", 21);
  Do("ann: until ChooseDataController 20");
  Do("ann: wait 1");
  Do(fmt::format("ann: tap {}", players.Find("ann", "btnChoose", "serverDataItemUI")));
  Do("ann: wait 10");
  players.ClearPopups("ann");
  EXPECT_EQ(players.Pref("ann", "SyncUserId"), account);
  EXPECT_EQ(Balances("ann"), Balances("bob"));
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
