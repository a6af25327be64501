#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

using engine::Json;

/// A player's two devices on one account: one plays offline while the other plays on and buys, and
/// the first is asked which save to keep.
class OfflineSecondDevice : public OneAccount {
 protected:
  /// Ann wins the next level offline while Bob, started again, wins two and buys gems online:
  /// Ann's progress, Bob's, and the account's id. Ann then comes back online and is asked which to
  /// keep. A purchase alone would be no progress to choose between.
  struct Apart {
    Progress offline, bought;
    int64_t account;
    int pack;  ///< The gems of the pack that Bob bought.
  };
  Apart PlayApart() {
    const int64_t account = OneAccountOnTwoDevices();
    Do("stop ann");
    Do("start ann");
    Do("ann: online off");
    players->WinAndReturn("ann", 4);
    const Progress offline = OnDevice("ann");

    Do("stop bob");
    Do("start bob");
    players->WinAndReturn("bob", 5);
    const int pack = BuyGems("bob");
    EXPECT_TRUE(
        players->Eventually("bob", [&] { return players->Pref("bob", "SyncUnpushed") == 0; }));
    const Progress bought = OnDevice("bob");
    EXPECT_EQ(OnServer(account), bought);
    EXPECT_GT(bought.gems, offline.gems);
    EXPECT_GT(bought.unlocked, offline.unlocked);
    const Apart apart{offline, bought, account, pack};
    Do("ann: online on");
    AskedOnAnn(apart, (folder.Path() / "choice.png").string());
    return apart;
  }

  void Choose(std::string_view side) { OneAccount::Choose("ann", side); }

  /// The choice on Ann's device, as she sees it.
  void AskedOnAnn(const Apart& apart, const std::string& shot) {
    Do("ann: until ChooseDataController 30");
    Do("ann: wait 1");
    Do(fmt::format("ann: shot {}", shot));
    EXPECT_THAT(players->Text("ann", "localDataItemUI/Image/Image/txtLevel"),
                testing::HasSubstr(std::to_string(apart.offline.unlocked)));
    EXPECT_THAT(players->Text("ann", "serverDataItemUI/Image/Image/txtLevel"),
                testing::HasSubstr(std::to_string(apart.bought.unlocked)));
    EXPECT_THAT(players->Texts("ann", "serverDataItemUI"),
                testing::Contains(std::to_string(apart.bought.gems)));
  }

  /// The server's save with the pack that the store delivered during the choice, once, on Ann's
  /// device and then on the server.
  Progress KeptWithThePack(const Apart& apart) {
    Progress kept = apart.bought;
    kept.gems += apart.pack;
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{Json{kGemPack}}});
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(apart.account) == kept; }));
    return kept;
  }

  /// Bob has nothing of his own unpushed: once his line comes back he takes the kept save
  /// without a question.
  void BobTakesItQuietly() {
    Do("bob: online off");
    Do("bob: wait 4");
    Do("bob: online on");
    Do("bob: wait 12");
    EXPECT_FALSE(IsAsked("bob"));
    BackToTheMap("bob");
  }
};

// The pack that the other device bought is no progress to choose between: her own save, kept,
// has it too, and the other device follows.
TEST_P(OfflineSecondDevice, SheKeepsTheOfflineWinAndTheOtherDeviceFollows) {
  const Apart apart = PlayApart();
  Choose("local");
  Do("ann: wait 8");
  BackToTheMap("ann");
  Progress kept = apart.offline;
  kept.gems += apart.pack;
  EXPECT_EQ(OnDevice("ann"), kept);
  EXPECT_EQ(OnServer(apart.account), kept);
  BobTakesItQuietly();
  EXPECT_EQ(OnDevice("bob"), kept);
  ExpectNoProblems();
}

// The choice stays open across a quit, with nothing pushed meanwhile, and what the store
// delivered while it was open is granted again on top of the server's save, once.
TEST_P(OfflineSecondDevice, SheTakesTheOtherDevicesSaveAndKeepsWhatSheBoughtMeanwhile) {
  const Apart apart = PlayApart();
  Do(fmt::format("ann: store deliver {}", kGemPack));
  Do("ann: wait 3");
  EXPECT_EQ(OnDevice("ann").gems, apart.offline.gems + apart.pack);

  Do("stop ann");
  EXPECT_EQ(OnServer(apart.account), apart.bought);
  Do("start ann");
  AskedOnAnn(apart, (folder.Path() / "again.png").string());
  EXPECT_EQ(OnServer(apart.account), apart.bought);
  Choose("server");
  Do("ann: wait 8");
  BackToTheMap("ann");
  const Progress kept = KeptWithThePack(apart);
  // Once: a restart grants nothing more.
  players->Restart("ann");
  EXPECT_EQ(OnDevice("ann"), kept);
  BobTakesItQuietly();
  EXPECT_EQ(OnDevice("bob"), kept);
  ExpectNoProblems();
}

// The game killed as the store delivers during the choice, and again as she takes the server's
// save: whichever moment the kill came, the pack is hers once.
TEST_P(OfflineSecondDevice, AKillAsThePackComesOrAsSheChoosesGrantsItOnce) {
  const Apart apart = PlayApart();
  Do(fmt::format("ann: store deliver {}", kGemPack));
  Do("kill ann");
  Do("start ann");
  AskedOnAnn(apart, (folder.Path() / "again.png").string());
  Do("ann: wait 3");
  EXPECT_EQ(OnDevice("ann").gems, apart.offline.gems + apart.pack);

  Choose("server");
  Do("kill ann");
  Do("start ann");
  // Killed before the choice reached the disk, she is asked again.
  if (players->Answer("ann: until ChooseDataController 10")["ok"].AsBool()) {
    Do("ann: wait 1");
    Choose("server");
  }
  Do("ann: wait 8");
  BackToTheMap("ann");
  KeptWithThePack(apart);
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, OfflineSecondDevice, test::kBothDatabases);

}  // namespace
}  // namespace tools
