#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>

#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

/// A player's two devices on one server, each a game of its own, played by taps.
class TwoDevices : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }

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
  players.OpenSocialLogin("ann");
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
  const std::string code = players.AccountCode("ann");

  // The second device has a few levels of its own when the player logs in there (short of the
  // fifth, where the resort's tutorial would take the map).
  players.WinAndReturn("bob", 3);
  Do("bob: wait 5");
  ASSERT_GT(players.Pref("bob", "SyncUserId"), 0);
  ASSERT_NE(players.Pref("bob", "SyncUserId"), account);
  players.OpenSocialLogin("bob");
  // Typed as a player reads it out, in small letters with blanks around the dashes.
  std::string typed;
  for (const char letter : code) {
    typed += letter == '-' ? std::string{" - "}
                           : std::string(1, char(std::tolower(static_cast<unsigned char>(letter))));
  }
  players.JoinWithCode("bob", typed);
  EXPECT_THAT(players.Text("bob", "localDataItemUI/Image/Image/txtLevel"), testing::HasSubstr("4"));
  EXPECT_THAT(players.Text("bob", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("21"));
  Do(fmt::format("bob: tap {}", players.Find("bob", "btnChoose", "serverDataItemUI")));
  Do("bob: wait 8");
  EXPECT_EQ(players.Pref("bob", "SyncUserId"), account);
  EXPECT_EQ(Do("bob: scene"), Json{1});
  EXPECT_EQ(Balances("bob"), annBalances);
  EXPECT_EQ(players.Pref("bob", "SyncForceLastDeviceId"), 0);  // Its save is the server's now.

  // The first device plays on, and its push is refused: Bob took the save and made nothing of
  // his own since, so her win is simply taken, without a question, and Bob follows.
  Do("stop ann");
  Do("start ann");
  Do("ann: level 1 21 3");
  EXPECT_TRUE(Do("ann: cook")["won"].AsBool());
  Do("ann: until btnTaptpContinue 30");
  Do("ann: wait 4");
  players.Tap("ann", "btnTaptpContinue");
  Do("ann: wait 10");
  EXPECT_EQ(players.Count("ann", "ChooseDataController"), 0);
  EXPECT_EQ(players.Pref("ann", "SyncUserId"), account);
  EXPECT_EQ(players.Stored("ann", "world1_i")["unlock"].IntOr(0), 22);
  // The social tutorial that the new level brings stays open on the map: no restart that clears
  // it, only one that starts again.
  Do("stop bob");
  Do("start bob");
  EXPECT_TRUE(players.Eventually("bob", [&] { return Balances("bob") == Balances("ann"); }));
  EXPECT_EQ(players.Count("bob", "ChooseDataController"), 0);
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
