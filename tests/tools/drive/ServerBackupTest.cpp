#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/ChildProcess.h"
#include "engine/storage/Json.h"
#include "server/store/Database.h"
#include "tests/support/drive/OneAccount.h"
#include "tools/drive/model/Disk.h"

namespace tools {
namespace {

using engine::Json;
namespace fs = std::filesystem;

/// What Bob does on the account's save once the server went back to the backup.
enum class Deed { kNothing, kBuys, kWins };

/// Ann's wins, which the server had taken, outlive an operator restoring the server from a backup
/// of before them, taken while Bob was the account's last device.
class ServerBackup : public OneAccount {
 protected:
  bool ServerReaches(std::string_view game, int64_t account, int unlocked) {
    return players->Eventually(
        game, [&] { return OnServer(account).unlocked == unlocked; }, std::chrono::seconds{20});
  }

  fs::path Backup() const { return players->Folder() / "backup"; }
  fs::path SaveOf(std::string_view game) const { return players->Folder() / game / "save.db"; }
  fs::path SqliteFile() const { return players->ServerFolder() / "mellowbrook.sqlite"; }

  void Run(const std::string& program, const std::vector<std::string>& arguments) {
    engine::ChildProcess run{program, arguments};
    ASSERT_EQ(run.Wait(std::chrono::seconds{60}), 0) << program;
  }

  /// The server's database copied aside while the server is down, as a nightly backup is.
  void TakeBackup() {
    Do("server stop");
    if (IsPostgres()) {
      Run("pg_dump", {"--format=custom", "--file", Backup().string(), Where()});
    } else {
      fs::copy_file(SqliteFile(), Backup(), fs::copy_options::overwrite_existing);
    }
    Do("server start");
  }

  void RestoreBackup() {
    Do("server stop");
    if (IsPostgres()) {
      Run("pg_restore",
          {"--clean", "--if-exists", "--no-owner", "--dbname", Where(), Backup().string()});
    } else {
      fs::copy_file(Backup(), SqliteFile(), fs::copy_options::overwrite_existing);
      fs::remove(SqliteFile().string() + "-wal");
      fs::remove(SqliteFile().string() + "-shm");
    }
    Do("server start");
  }

  /// Ann buys a pack that the server takes after a backup; both games stop and the backup is
  /// restored. What Ann then held, and the account.
  std::pair<int64_t, Progress> APackThenTheBackupRestored() {
    const int64_t account = OneAccountOnTwoDevices();
    EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
    TakeBackup();
    players->Restart("ann");
    Do("ann: wait 8");
    EXPECT_GT(BuyGems("ann"), 0);
    const Progress hers = OnDevice("ann");
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == hers; }));
    Do("stop ann");
    Do("stop bob");
    RestoreBackup();
    return {account, hers};
  }

  /// The account's last sync time set to `time`, as a server that went back to a backup gives out
  /// again a time that it had given a device before.
  void HandOutAgain(int64_t account, const std::string& time) {
    ASSERT_FALSE(time.empty());
    server::Database::Open(IsPostgres() ? Where() : players->ServerFolder().string())
        ->Transact([&](server::Session& session) {
          session.Run("UPDATE accounts SET last_time_sync = $1 WHERE id = $2", {time, account});
        });
  }

  /// Ann wins levels 4 and 5 after the backup; the server goes back to it, Bob does `deed` on the
  /// restored save, and Ann starts again. Her save as it was, with what Bob's deed brought.
  Progress RestoredUnderAnn(int64_t account, Deed deed) {
    EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
    Do("stop bob");
    TakeBackup();
    const Progress before = OnServer(account);

    Do("stop ann");
    Do("start ann");
    players->WinAndReturn("ann", 4);
    EXPECT_TRUE(ServerReaches("ann", account, 5));
    WinNextLevel("ann", 5);
    EXPECT_TRUE(ServerReaches("ann", account, 6));
    Progress hers = OnDevice("ann");
    EXPECT_EQ(OnServer(account), hers);
    Do("stop ann");

    RestoreBackup();
    EXPECT_EQ(OnServer(account), before);
    if (deed == Deed::kBuys) {
      Do("start bob");
      players->ClearPopups("bob");
      hers.gems += BuyGems("bob");
    } else if (deed == Deed::kWins) {
      Do("start bob");
      players->WinAndReturn("bob", 4);
      EXPECT_TRUE(ServerReaches("bob", account, 5));
    }
    if (deed != Deed::kNothing) {
      EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
      Do("stop bob");
    }
    Do("start ann");
    Do("ann: wait 8");
    return hers;
  }

  /// Ann's save is on the server and, after a restart unasked, on Bob's device too.
  void BothHold(int64_t account, const Progress& kept) {
    BackToTheMap("ann");
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == kept; }));
    Do("start bob");
    Do("bob: wait 8");
    EXPECT_FALSE(IsAsked("bob"));
    BackToTheMap("bob");
    EXPECT_EQ(OnDevice("bob"), kept);
    players->Restart("ann");
    Do("ann: wait 8");
    EXPECT_FALSE(IsAsked("ann"));
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_EQ(OnServer(account), kept);
    ExpectNoProblems();
  }
};

TEST_P(ServerBackup, WithNothingOfTheServersOwnSinceHerWinsArePushedAgainUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  const Progress hers = RestoredUnderAnn(account, Deed::kNothing);
  EXPECT_FALSE(IsAsked("ann"));
  BothHold(account, hers);
}

TEST_P(ServerBackup, APackBoughtOnTheRestoredSaveJoinsHerWinsUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  const Progress hers = RestoredUnderAnn(account, Deed::kBuys);
  EXPECT_FALSE(IsAsked("ann"));
  BothHold(account, hers);
  const Json ledger = ServerStore(account, "IAP_TRANSACTIONS");
  ASSERT_EQ(ledger.Size(), 1u);
  EXPECT_EQ(ledger.AsObject().front().second["product"], Json{kGemPack});
  EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{}});
}

TEST_P(ServerBackup, AWinOnTheRestoredSaveOpensTheChoiceAndHerSideKeepsHerWins) {
  const int64_t account = OneAccountOnTwoDevices();
  const Progress hers = RestoredUnderAnn(account, Deed::kWins);
  Do("ann: until ChooseDataController 30");
  Do("ann: wait 1");
  EXPECT_THAT(players->Text("ann", "localDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("6"));
  EXPECT_THAT(players->Text("ann", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("5"));
  Choose("ann", "local");
  Do("ann: wait 8");
  BothHold(account, hers);
}

// A payment is no progress, so it counts nothing on the clock; a server that took it and went
// back shows by its store versions, and her save, pack and all, is pushed again.
TEST_P(ServerBackup, APackThatTheServerTookBeforeGoingBackStaysOnEveryCopy) {
  const auto [account, hers] = APackThenTheBackupRestored();
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BothHold(account, hers);
  EXPECT_EQ(ServerStore(account, "IAP_TRANSACTIONS").Size(), 1u);
  EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{Json{kGemPack}}});
}

// Ann's pack was acknowledged before the server went back to the backup; her next start finds her
// ledger damaged in both files and her acknowledged copy with it. The second record of her payments
// still knows the pack: it is on every copy once, and not granted again.
TEST_P(ServerBackup, APackTheRestoreTookOutlivesHerLedgerAndAcknowledgedCopyDamaged) {
  const auto [account, hers] = APackThenTheBackupRestored();
  const fs::path annsSave = players->Folder() / "ann";
  Damage(annsSave, Step::LedgerBoth, 7);
  Damage(annsSave, Step::Acknowledged, 1);
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BothHold(account, hers);
  EXPECT_EQ(ServerStore(account, "IAP_TRANSACTIONS").Size(), 1u);
  EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{Json{kGemPack}}});
}

// The backup still names Ann as the account's last device, so her next push is taken. Bob has
// pushed his win onto the restored copy by then: her whole save must not go over it.
TEST_P(ServerBackup, AWinPushedAgainAfterTheRestoreReachesTheDeviceLastInTheBackup) {
  const int64_t account = OneAccountOnTwoDevices();
  players->Restart("ann");
  WinNextLevel("ann", 4);
  EXPECT_TRUE(ServerReaches("ann", account, 5));
  Do("stop ann");
  TakeBackup();
  Do("start ann");
  players->ClearPopups("ann");
  players->Restart("bob");
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnDevice("bob").unlocked == 5; }));
  WinNextLevel("bob", 5);
  EXPECT_TRUE(ServerReaches("bob", account, 6));
  const Progress his = OnDevice("bob");
  Do("stop ann");
  Do("stop bob");

  RestoreBackup();
  EXPECT_EQ(OnServer(account).unlocked, 5);
  Do("start bob");
  Do("bob: wait 8");
  EXPECT_TRUE(ServerReaches("bob", account, 6));
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_EQ(OnServer(account), his);
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), his);
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_EQ(OnDevice("bob"), his);
  EXPECT_EQ(OnServer(account), his);
  ExpectNoProblems();
}

// After the server went back to a backup, Ann pushes her save again and wins on it, and the server
// takes the win. Her save.db is then lost, and she starts from the good copy, which was brought up
// at her payment before the win: the server's copy holds her own later win, which is no
// progress of another device, but still what the save that went back lacks.
TEST_P(ServerBackup, HerOwnWinThatTheServerTookOutlivesHerSaveFallingBackAfterARestore) {
  const int64_t account = OneAccountOnTwoDevices();
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  TakeBackup();
  WinNextLevel("bob", 4);
  EXPECT_TRUE(ServerReaches("bob", account, 5));
  players->Restart("ann");
  Do("ann: wait 8");
  BackToTheMap("ann");
  ASSERT_EQ(OnDevice("ann").unlocked, 5);
  const int first = BuyGems("ann");

  RestoreBackup();
  const int second = BuyGems("ann");
  WinNextLevel("ann", 5);
  EXPECT_TRUE(ServerReaches("ann", account, 6));
  const Progress hers = OnDevice("ann");
  EXPECT_GT(first + second, 0);
  Do("kill ann");
  fs::remove(SaveOf("ann"));
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  players->Restart("bob");
  Do("bob: wait 8");
  BothHold(account, hers);
  EXPECT_EQ(Do("ann: purchases").Size(), 2u);
}

// A pack bought and pushed, a restart, the clock set back, and then save.db lost: the good copy
// holds the pack and the server's acknowledgement of it, and the server goes back to a backup from
// before it, in which Bob is the account's last device. Her save is kept over the restored one,
// and neither the refusal of her push nor the pull that the server then asks for takes the pack.
TEST_P(ServerBackup, APackOnTheGoodCopyOutlivesARestoreThatLeftBobTheLastDevice) {
  const int64_t account = OneAccountOnTwoDevices();
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  TakeBackup();
  players->Restart("ann");
  Do("ann: wait 8");
  BackToTheMap("ann");
  Progress hers = OnDevice("ann");
  hers.gems += BuyGems("ann");
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == hers; }));
  players->Restart("ann");
  Do("ann: wait 2");
  Do("ann: skip -172800");
  Do("ann: wait 1");
  Do("kill ann");
  fs::remove(SaveOf("ann"));

  RestoreBackup();
  Do("start ann");
  Do("ann: wait 8");
  players->Restart("bob");
  Do("bob: wait 8");
  BothHold(account, hers);
  for (const char* game : {"ann", "bob"}) {
    EXPECT_EQ(players->Stored(game, "IAP_TRANSACTIONS").Size(), 1u) << game;
  }
  EXPECT_EQ(ServerStore(account, "IAP_TRANSACTIONS").Size(), 1u);
  EXPECT_EQ(Do("ann: purchases"), Json{Json::Array{Json{kGemPack}}});
}

// Ann's win reaches the server, and then she loses both save files. Her save begun anew takes the
// account's, win and all, and from then on that copy is what the server last told her: when the
// server goes back to a backup from before the win, with Bob its last device, hers is the one copy
// left, and she pushes it again as any device that the restore took writes from.
TEST_P(ServerBackup, AWinThatHerSaveBegunAnewTookFromTheServerOutlivesARestore) {
  const int64_t account = OneAccountOnTwoDevices();
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  Do("stop bob");
  TakeBackup();
  players->Restart("ann");
  WinNextLevel("ann", 4);
  EXPECT_TRUE(ServerReaches("ann", account, 5));
  Do("kill ann");
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm", "save.good.db"}) {
    fs::remove(players->Folder() / "ann" / name);
  }
  Do("start ann");
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnDevice("ann").unlocked == 5; }));
  BackToTheMap("ann");
  const Progress hers = OnDevice("ann");
  Do("stop ann");

  RestoreBackup();
  EXPECT_EQ(OnServer(account).unlocked, 4);
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_TRUE(ServerReaches("ann", account, 5));
  BothHold(account, hers);
}

// The restored server hands out its sync times again from the backup's: one that comes in the
// second of Bob's last push before the restore is the very time that Bob holds, and his next push
// is taken as one from the device that the server heard from last. That push carries his gems,
// which count the pack that the restore took off, onto Ann's restored save; when his answer shows
// the loss and he takes the server's save for Ann's win, the pack must not come again.
TEST_P(ServerBackup, APackTakenOffByARestoreIsNotGrantedAgainOnTheSaveThatHoldsItsGems) {
  const int64_t account = OneAccountOnTwoDevices();
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  TakeBackup();
  Progress his = OnDevice("bob");
  const int pack = BuyGems("bob");
  his.gems += pack;
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == his; }));

  RestoreBackup();
  players->Restart("ann");
  WinNextLevel("ann", 4);
  EXPECT_TRUE(ServerReaches("ann", account, 5));
  HandOutAgain(account, Do("bob: get SyncLastTime").Text());
  // The second pack comes once, and the first is not granted with it a second time.
  EXPECT_EQ(BuyGems("bob"), pack);
  his.gems += pack;
  his.unlocked = 5;
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account).unlocked == 5; }));
  Do("bob: wait 8");
  BackToTheMap("bob");
  his.coins = OnServer(account).coins;
  EXPECT_EQ(OnDevice("bob"), his);
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == his; }));
  players->Restart("ann");
  Do("ann: wait 8");
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), his);
  EXPECT_EQ(ServerStore(account, "IAP_TRANSACTIONS").Size(), 2u);
  EXPECT_EQ(Do("bob: purchases").Size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Both, ServerBackup, test::kBothDatabases);

}  // namespace
}  // namespace tools
