#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "server/store/Database.h"
#include "tests/support/drive/Players.h"
#include "tests/support/server/Databases.h"

namespace tools {
namespace {

using engine::Json;

constexpr char kGemPack[] = "com.brisklark.plumtoast.gem01";

/// What a player sees of a save: the gems, the first world's coins and its highest open level.
struct Progress {
  int gems = 0, coins = 0, unlocked = 0;
  bool operator==(const Progress&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << fmt::format("{} gems, {} coins, level {}", p.gems, p.coins, p.unlocked);
  }
};

Progress Of(const Json& currency, const Json& world) {
  return {currency["pg"].IntOr(0), world["map_coin"].IntOr(0), world["unlock"].IntOr(0)};
}

/// A player's two devices on one account, each a game of its own, on each database: one plays
/// offline while the other buys, and the first is asked which save to keep.
class OfflineSecondDevice : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    players.emplace(std::vector<std::string>{"ann", "bob"}, IsPostgres() ? Where() : "");
  }

  Json Do(std::string_view line) { return players->Do(line); }

  Progress OnDevice(std::string_view game) {
    return Of(players->Stored(game, "cr_i"), players->Stored(game, "world1_i"));
  }

  /// The account's save as the server keeps it.
  Progress OnServer(int64_t user) {
    const auto database =
        server::Database::Open(IsPostgres() ? Where() : players->ServerFolder().string());
    Json stores = Json::Object{};
    database->Read([&](server::Session& session) {
      for (const auto& row : session.Query(
               "SELECT store, body FROM saves WHERE user_id = $1 AND store IN ('cr_i', 'world1_i')",
               {user})) {
        stores.Set(row.Text(0), Json::Parse(row.Text(1)));
      }
    });
    return Of(stores["cr_i"], stores["world1_i"]);
  }

  /// Closes what a purchase or a daily bonus brought, and whatever else the map opens by itself.
  void BackToTheMap(std::string_view game) {
    Json reached;
    for (int tries = 0; tries < 4; ++tries) {
      reached = players->Answer(fmt::format("{}: reach LevelMap 60", game));
      if (reached["ok"].AsBool()) return;
      const std::string onward = players->Find(game, "btnTaptocontinue");
      if (!onward.empty()) players->Tap(game, onward);
      Do(fmt::format("{}: wait 2", game));
    }
    ADD_FAILURE() << game << " never came back to the map: " << reached.Dump();
  }

  /// Ann's account on the network, taken to Bob's device with its code: the account's id.
  int64_t OneAccountOnTwoDevices() {
    players->WinAndReturn("ann", 3);
    Do("ann: wait 5");
    const int64_t account = players->Pref("ann", "SyncUserId");
    players->OpenSocialLogin("ann");
    Do("ann: type Maya");
    Do("ann: tap btnCreate");
    Do("ann: wait 7");
    const std::string code = players->AccountCode("ann");

    players->WinAndReturn("bob", 2);
    Do("bob: wait 5");
    players->OpenSocialLogin("bob");
    players->JoinWithCode("bob", code);
    Do(fmt::format("bob: tap {}", players->Find("bob", "btnChoose", "serverDataItemUI")));
    Do("bob: wait 8");
    BackToTheMap("bob");
    EXPECT_EQ(players->Pref("bob", "SyncUserId"), account);
    return account;
  }

  /// Ann wins the next level offline while Bob buys gems online: Ann's progress, Bob's, and the
  /// account's id. Ann then comes back online and is asked which to keep.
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

    const int before = OnDevice("bob").gems;
    players->TapUntil("bob", "btnGems", "tabGem");
    players->TapUntil("bob", players->Find("bob", "gemPack1/btnBuy"),
                      "TestStoreSheet/sheet/btnBuy");
    players->TapUntil("bob", "TestStoreSheet/sheet/btnBuy", "btnTaptocontinue");
    players->Tap("bob", "btnTaptocontinue");
    Do("bob: wait 2");
    players->Tap("bob", players->Find("bob", "btnClose", "Shop"));
    Do("bob: wait 2");
    BackToTheMap("bob");
    EXPECT_TRUE(
        players->Eventually("bob", [&] { return players->Pref("bob", "SyncUnpushed") == 0; }));
    const Progress bought = OnDevice("bob");
    EXPECT_EQ(OnServer(account), bought);
    EXPECT_GT(bought.gems, offline.gems);
    EXPECT_GT(offline.unlocked, bought.unlocked);
    const Apart apart{offline, bought, account, bought.gems - before};
    Do("ann: online on");
    AskedOnAnn(apart, (folder.Path() / "choice.png").string());
    return apart;
  }

  /// Ann taps "Play this one" on a side of the choice: "local" or "server".
  void Choose(std::string_view side) {
    Do(fmt::format("ann: tap {}",
                   players->Find("ann", "btnChoose", fmt::format("{}DataItemUI", side))));
  }

  void ExpectNoProblems() {
    EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
    EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
  }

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
    EXPECT_EQ(players->Count("bob", "ChooseDataController"), 0);
    BackToTheMap("bob");
  }

  std::optional<Players> players;
};

TEST_P(OfflineSecondDevice, SheKeepsTheOfflineWinAndTheOtherDeviceFollows) {
  const Apart apart = PlayApart();
  Choose("local");
  Do("ann: wait 8");
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), apart.offline);
  EXPECT_EQ(OnServer(apart.account), apart.offline);
  BobTakesItQuietly();
  EXPECT_EQ(OnDevice("bob"), apart.offline);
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
