#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

using engine::Json;

/// What each device holds of its own is judged by content against what the server last
/// acknowledged: starts, sessions and clocks never make a device one with progress, a win is
/// simply taken where the other device made nothing, and a paid pack survives any choice.
class OwnProgress : public OneAccount {
 protected:
  bool ServerReaches(std::string_view game, int64_t account, int unlocked) {
    return players->Eventually(
        game, [&] { return OnServer(account).unlocked == unlocked; }, std::chrono::seconds{20});
  }

  /// The payments on the account's save as the server keeps it, by product.
  std::vector<std::string> LedgerOnServer(int64_t account) {
    std::vector<std::string> products;
    const Json ledger = ServerStore(account, "IAP_TRANSACTIONS");
    for (const auto& [id, entry] : ledger.AsObject()) products.push_back(entry["product"].Text());
    return products;
  }

  /// A pack that the store delivers with nobody tapping, as one charged offline comes: its gems.
  int DeliverPack(std::string_view game) {
    const int before = OnDevice(game).gems;
    Do(fmt::format("{}: store deliver {}", game, kGemPack));
    Do(fmt::format("{}: wait 3", game));
    BackToTheMap(game);
    return OnDevice(game).gems - before;
  }

  /// Ann, started again online, is not asked and holds `kept`; then as below.
  void AnnComesBackUnasked(int64_t account, const Progress& kept, std::string_view buyer) {
    Do("start ann");
    Do("ann: wait 8");
    EXPECT_FALSE(IsAsked("ann"));
    BackToTheMap("ann");
    EXPECT_EQ(OnDevice("ann"), kept);
    BothFollowUnasked(account, kept, buyer);
  }

  /// Both devices, restarted, hold `kept` without a question, and so does the server, with the one
  /// pack that `buyer` was charged for in its ledger once.
  void BothFollowUnasked(int64_t account, const Progress& kept, std::string_view buyer) {
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == kept; }));
    EXPECT_THAT(LedgerOnServer(account), testing::ElementsAre(kGemPack));
    for (const char* game : {"ann", "bob"}) {
      SCOPED_TRACE(game);
      const Json charged = game == buyer ? Json::Array{Json{kGemPack}} : Json::Array{};
      EXPECT_EQ(Do(fmt::format("{}: purchases", game)), charged);
      players->Restart(game);
      Do(fmt::format("{}: wait 8", game));
      EXPECT_FALSE(IsAsked(game));
      EXPECT_EQ(OnDevice(game), kept);
    }
    EXPECT_EQ(OnServer(account), kept);
    ExpectNoProblems();
  }

  /// Ann wins a level and is sold a pack while offline; Bob wins two and buys one online. Whichever
  /// save she keeps, `side`, holds both packs, once, on both devices and on the server, across
  /// restarts.
  void BothPacksOnTheKeptSave(std::string_view side) {
    const int64_t account = OneAccountOnTwoDevices();
    Do("stop ann");
    Do("start ann");
    Do("ann: online off");
    players->WinAndReturn("ann", 4);
    const int pack = DeliverPack("ann");
    ASSERT_GT(pack, 0);
    const Progress offline = OnDevice("ann");

    // Bob, started again, wins on and buys a pack: both sides made progress, so she chooses.
    Do("stop bob");
    Do("start bob");
    players->WinAndReturn("bob", 5);
    EXPECT_EQ(BuyGems("bob"), pack);
    ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
    const Progress bought = OnDevice("bob");

    Do("ann: online on");
    Do("ann: until ChooseDataController 30");
    Do("ann: wait 1");
    Choose("ann", side);
    Do("ann: wait 8");
    BackToTheMap("ann");
    Progress kept = side == "local" ? offline : bought;
    kept.gems += pack;
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == kept; }));
    EXPECT_THAT(LedgerOnServer(account), testing::ElementsAre(kGemPack, kGemPack));
    // The test store's receipts: one pack charged on each device.
    EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{Json{kGemPack}}});
    EXPECT_EQ(Do("bob: purchases"), Json{Json::Array{Json{kGemPack}}});

    // Bob follows without a question, and nothing is granted again by a restart.
    players->Restart("bob");
    Do("bob: wait 8");
    EXPECT_FALSE(IsAsked("bob"));
    EXPECT_EQ(OnDevice("bob"), kept);
    players->Restart("ann");
    Do("ann: wait 8");
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_EQ(OnServer(account), kept);
    ExpectNoProblems();
  }
};

TEST_P(OwnProgress, ADeviceWithNothingOfItsOwnIsNeverAskedAndTheOtherDevicesWinsAreTaken) {
  const int64_t account = OneAccountOnTwoDevices();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    // Bob only starts the game: what a start writes is no progress of his.
    players->Restart("bob");
    Do("bob: wait 8");
    EXPECT_FALSE(IsAsked("bob"));
    EXPECT_EQ(OnDevice("bob"), OnServer(account));

    // Ann, started again, wins a level: Bob made nothing since, so her push is simply taken.
    Do("stop ann");
    Do("start ann");
    players->WinAndReturn("ann", 4 + round);
    EXPECT_TRUE(ServerReaches("ann", account, 5 + round));
    EXPECT_FALSE(IsAsked("ann"));
  }
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_EQ(OnDevice("bob"), OnDevice("ann"));
  ExpectNoProblems();
}

TEST_P(OwnProgress, ALevelBegunIsNoProgressAndTheOtherDevicesWinIsTakenUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  // Ann begins the next level from the map and plays it until its guests run out: the offer to
  // play on shows the count of a boost that she was given at the start and never read, which
  // stores it, and that is nothing she made.
  Do("stop ann");
  Do("start ann");
  BackToTheMap("ann");
  Do("ann: drag 640 420 640 220");
  Do("ann: wait 1");
  players->Tap("ann", "Level4");
  Do("ann: wait 2");
  if (!players->Find("ann", "btnPlay").empty()) players->Tap("ann", "btnPlay");
  ASSERT_TRUE(players->Answer("ann: until ButtonPause 20")["ok"].AsBool());
  ASSERT_TRUE(players->Answer("ann: until NeedBuyCus 300")["ok"].AsBool());
  Do("ann: wait 2");
  Do("stop ann");

  players->Restart("bob");
  WinNextLevel("bob", 4);
  ASSERT_TRUE(ServerReaches("bob", account, 5));
  const Progress won = OnDevice("bob");

  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), won);
  EXPECT_EQ(OnServer(account), won);
  ExpectNoProblems();
}

TEST_P(OwnProgress, BothOnlineHerWinsReachTheServerAndAChoiceDueOpensInTheRunningGame) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("bob: wait 6");  // Bob's start reaches the server before Ann plays.
  // Neither game is started again from here on.
  WinNextLevel("ann", 4);
  WinNextLevel("ann", 5);
  EXPECT_TRUE(ServerReaches("ann", account, 6));
  EXPECT_FALSE(IsAsked("ann"));

  // Bob, who has not heard of those, wins a level too, in a tunnel: now both sides made progress,
  // and he is asked as soon as his line is back, in the game that he is playing.
  Do("bob: online off");
  WinNextLevel("bob", 4);
  Do("bob: online on");
  Do("bob: until ChooseDataController 20");
  Do("bob: wait 1");
  EXPECT_THAT(players->Text("bob", "localDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("5"));
  EXPECT_THAT(players->Text("bob", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("6"));
  Choose("bob", "server");
  Do("bob: wait 8");
  BackToTheMap("bob");
  EXPECT_EQ(OnDevice("bob").unlocked, 6);
  EXPECT_FALSE(IsAsked("ann"));
  ExpectNoProblems();
}

TEST_P(OwnProgress, SheKeepsHerOwnSaveWithBothPacks) { BothPacksOnTheKeptSave("local"); }

TEST_P(OwnProgress, SheTakesTheOtherSaveWithBothPacks) { BothPacksOnTheKeptSave("server"); }

// A purchase is no progress to choose between: the save that holds a win is kept, quietly, and
// the pack bought on the other device is granted on it.
TEST_P(OwnProgress, APackBoughtAloneOfflineGoesOntoTheWinOfTheOtherDeviceUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  players->Restart("ann");
  Do("ann: online off");
  const int pack = DeliverPack("ann");
  ASSERT_GT(pack, 0);
  Do("stop ann");

  Do("stop bob");
  Do("start bob");
  players->WinAndReturn("bob", 4);
  ASSERT_TRUE(ServerReaches("bob", account, 5));
  Progress kept = OnDevice("bob");
  kept.gems += pack;

  // Ann comes back online with her pack: she takes Bob's win without a question, pack and all.
  AnnComesBackUnasked(account, kept, "ann");
}

// Online, the push of her payment is refused, as Bob pushed since she last heard: the save that
// she takes instead is given her pack, and so is the server.
TEST_P(OwnProgress, APaymentOnlineAfterTheOtherDevicesWinGoesOntoItUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("stop bob");
  Do("start bob");
  players->WinAndReturn("bob", 4);
  ASSERT_TRUE(ServerReaches("bob", account, 5));
  Progress kept = OnDevice("bob");

  const int before = OnDevice("ann").gems;
  Do(fmt::format("ann: store deliver {}", kGemPack));
  Do("ann: wait 8");
  BackToTheMap("ann");
  kept.gems += players->Tell("ann", fmt::format("store pack {}", kGemPack))["gems"].AsInt();
  EXPECT_GT(OnDevice("ann").gems, before);
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnDevice("ann") == kept; }));
  EXPECT_FALSE(IsAsked("ann"));
  BothFollowUnasked(account, kept, "ann");
}

TEST_P(OwnProgress, HerOfflineWinKeepsAPackBoughtAloneOnTheOtherDeviceUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("stop ann");
  Do("start ann");
  Do("ann: online off");
  players->WinAndReturn("ann", 4);
  Progress kept = OnDevice("ann");
  Do("stop ann");

  players->Restart("bob");
  const int pack = BuyGems("bob");
  ASSERT_GT(pack, 0);
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  kept.gems += pack;

  AnnComesBackUnasked(account, kept, "bob");
}

INSTANTIATE_TEST_SUITE_P(Both, OwnProgress, test::kBothDatabases);

}  // namespace
}  // namespace tools
