#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "tools/drive/online/Together.h"

namespace tools {
namespace {

using engine::Json;

/// A player's two devices on one server, each a game of its own, played by taps.
class TwoDevices : public testing::Test {
 protected:
  Json Do(std::string_view line) {
    const Json answer = games.Answer(line);
    EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
    return answer["value"];
  }

  /// What the game shows that a tap reaches, by path.
  std::vector<std::string> Tappable(std::string_view game) {
    std::vector<std::string> paths;
    const Json tree = games.Answer(fmt::format("{}: tree", game))["value"];
    for (size_t i = 0; i < tree.Size(); ++i) {
      if (tree[i]["tappable"].IsBool()) paths.push_back(tree[i]["path"].Text());
    }
    return paths;
  }

  /// The text of the first node shown whose path ends so.
  std::string Text(std::string_view game, std::string_view end) {
    const Json tree = games.Answer(fmt::format("{}: tree", game))["value"];
    for (size_t i = 0; i < tree.Size(); ++i) {
      if (tree[i]["path"].Text().ends_with(end)) return tree[i]["text"].Text();
    }
    return {};
  }

  /// The first tappable path with that end, among those that hold `within`.
  std::string Find(std::string_view game, std::string_view end, std::string_view within = "") {
    for (const std::string& path : Tappable(game)) {
      if (path.ends_with(end) && path.find(within) != std::string::npos) return path;
    }
    return {};
  }

  /// Closes the offers and notices that the map opens by itself, as a player would.
  void ClearPopups(std::string_view game) {
    for (int popups = 0, quiet = 0; popups < 12 && quiet < 2; ++popups) {
      const std::string close = Find(game, "/btnClose", "Canvas/Popups/");
      quiet = close.empty() ? quiet + 1 : 0;
      if (!close.empty()) Do(fmt::format("{}: tap {}", game, close));
      Do(fmt::format("{}: wait 2", game));
    }
  }

  /// Wins the last stage of a level and goes back to the map.
  void WinAndReturn(std::string_view game, int level) {
    Do(fmt::format("{}: level 1 {} 3", game, level));
    EXPECT_TRUE(Do(fmt::format("{}: cook", game))["won"].AsBool());
    Do(fmt::format("{}: until btnTaptpContinue 30", game));
    Do(fmt::format("{}: wait 4", game));
    Do(fmt::format("{}: tap btnTaptpContinue", game));
    for (int tries = 0; tries < 30 && Do(fmt::format("{}: scene", game)) != Json{1}; ++tries) {
      ClearPopups(game);
      Do(fmt::format("{}: wait 2", game));
    }
    Do(fmt::format("{}: wait 3", game));
    ClearPopups(game);
  }

  /// From the map's settings to the social network's own login.
  void OpenSocialLogin(std::string_view game) {
    ClearPopups(game);
    Do(fmt::format("{}: tap btnMenu", game));
    Do(fmt::format("{}: until btnSetting 5", game));
    Do(fmt::format("{}: tap btnSetting", game));
    Do(fmt::format("{}: until btnLike 10", game));
    Do(fmt::format("{}: wait 1", game));
    Do(fmt::format("{}: tap btnLike", game));
    Do(fmt::format("{}: until btnLogin 10", game));
    Do(fmt::format("{}: wait 1", game));
    Do(fmt::format("{}: tap btnLogin", game));
    const Json opened = games.Answer(fmt::format("{}: until AccountChooser 10", game));
    ASSERT_TRUE(opened["ok"].AsBool()) << Do(fmt::format("{}: problems", game)).Dump();
    Do(fmt::format("{}: wait 1", game));
  }

  int64_t Pref(std::string_view game, std::string_view key) {
    const Json value = Do(fmt::format("{}: get {}", game, key));
    return value.IsNull() ? 0 : value.AsInt64();
  }

  /// The gems and the first world's coins, as the save holds them.
  std::pair<int, int> Balances(std::string_view game) {
    const Json currency = Json::Parse(Do(fmt::format("{}: get cr_i", game)).Text());
    const Json world = Json::Parse(Do(fmt::format("{}: get world1_i", game)).Text());
    return {currency["pg"].IntOr(0), world["map_coin"].IntOr(0)};
  }

  engine::Files::TemporaryFolder folder;
  Together games{{.names = {"ann", "bob"}, .data = folder.Path()}};
};

TEST_F(TwoDevices, APlayerTakesTheirSaveToASecondDevice) {
  // Twenty levels offline, then online: the server gives an account and takes the save.
  Do("ann: online off");
  WinAndReturn("ann", 20);
  EXPECT_EQ(Pref("ann", "SyncUserId"), 0);
  Do("ann: online on");
  Do("ann: wait 5");
  const int64_t account = Pref("ann", "SyncUserId");
  ASSERT_GT(account, 0);
  EXPECT_FALSE(Do("ann: get SyncLastTime").Text().empty());

  // The account goes to the social network, which gives a code for the other device.
  OpenSocialLogin("ann");
  Do("ann: type Maya");
  Do("ann: tap btnCreate");
  Do("ann: wait 3");
  ASSERT_EQ(Pref("ann", "SyncLoginType"), 1);
  EXPECT_EQ(Pref("ann", "SyncUserId"), account);
  // With the first login's reward, once a push has taken it to the server.
  Do("ann: wait 4");
  const auto annBalances = Balances("ann");
  // The chooser, which shows an account's code, opens only while the network is logged out; the
  // code is asked for here as its key button asks.
  const Json social = Json::Parse(Do("ann: get social_s").Text());
  const auto asked =
      engine::Http::Post(Do("server url").Text() + "/social/code",
                         {{"device_id", DeviceIdOf(0)}, {"id", social["fbId"].Text()}});
  engine::Http::WaitWhileBusy();
  engine::Http::Pump();
  const std::string code = Json::Parse(asked.Result().body)["code"].Text();
  ASSERT_EQ(code.size(), 8u) << asked.Result().body;

  // The second device has a few levels of its own when the player logs in there (short of the
  // fifth, where the resort's tutorial would take the map).
  WinAndReturn("bob", 3);
  Do("bob: wait 5");
  ASSERT_GT(Pref("bob", "SyncUserId"), 0);
  ASSERT_NE(Pref("bob", "SyncUserId"), account);
  OpenSocialLogin("bob");
  Do("bob: tap codeEntry");
  Do(fmt::format("bob: type {}", code));
  // The server tells the devices apart by the time of their last sync, to the second, so the
  // second device takes the save in a later second than the first one last pushed, as a player's
  // would.
  std::this_thread::sleep_for(std::chrono::milliseconds{1100});
  Do("bob: tap btnUseCode");
  Do("bob: until ChooseDataController 20");
  EXPECT_THAT(Text("bob", "localDataItemUI/Image/Image/txtLevel"), testing::HasSubstr("4"));
  EXPECT_THAT(Text("bob", "serverDataItemUI/Image/Image/txtLevel"), testing::HasSubstr("21"));
  Do(fmt::format("bob: tap {}", Find("bob", "btnChoose", "serverDataItemUI")));
  Do("bob: wait 8");
  EXPECT_EQ(Pref("bob", "SyncUserId"), account);
  EXPECT_EQ(Do("bob: scene"), Json{1});
  EXPECT_EQ(Balances("bob"), annBalances);
  EXPECT_EQ(Pref("bob", "SyncForceLastDeviceId"), 0);  // Its save is the server's now.

  // The first device plays on, and its push is refused: it logs in again and takes the save
  // that now counts.
  Do("stop ann");
  Do("start ann");
  WinAndReturn("ann", 21);
  Do("ann: wait 10");
  ClearPopups("ann");
  EXPECT_EQ(Pref("ann", "SyncUserId"), account);
  EXPECT_EQ(Balances("ann"), Balances("bob"));
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
