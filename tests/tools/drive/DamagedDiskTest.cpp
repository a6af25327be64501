#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveDatabase.h"
#include "server/store/Database.h"
#include "tests/support/drive/Beneath.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

namespace Files = engine::Files;
using engine::Json;
namespace fs = std::filesystem;

/// What a disk does to a file: the damage, by its name.
struct Damage {
  const char* name;
  std::function<void(std::string&)> change;
};

void Flip(std::string& bytes, size_t at, size_t count) {
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) bytes[i] = char(~bytes[i]);
}

/// A player's game on a disk that fails it, restarted between steps as she would.
class DamagedDisk : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }

  fs::path Save(std::string_view name) const { return players.Folder() / "ann" / name; }

  int Coins() { return players.Stored("ann", "world1_i")["map_coin"].IntOr(0); }

  /// The notice that the game shows once it has started, empty if none came.
  std::string Notice() {
    if (!players.Answer("ann: until txtNotice 10")["ok"].AsBool()) return "";
    return players.Text("ann", "txtNotice");
  }

  std::string Log() const { return Files::Read(Save("drive.log")).value_or(""); }

  /// A member of one of the account's stores as the server keeps it; 0 when absent.
  int OnServer(int64_t user, const std::string& store, const char* member) {
    const auto database = server::Database::Open(players.ServerFolder().string());
    Json kept;
    database->Read([&](server::Session& session) {
      for (const auto& row : session.Query(
               "SELECT body FROM saves WHERE user_id = $1 AND store = $2", {user, store})) {
        kept = Json::Parse(row.Text(0));
      }
    });
    return kept[member].IntOr(0);
  }

  /// The next level, tapped on the map and won, as she plays it: nothing else changes the save.
  void WinOnTheMap(int level) {
    players.ClearPopups("ann");
    Do("ann: drag 640 420 640 220");
    Do("ann: wait 1");
    players.Tap("ann", fmt::format("Level{}", level));
    Do("ann: until btnPlay 10");
    Do("ann: wait 1");
    players.Tap("ann", "btnPlay");
    Do("ann: until ButtonPause 20");
    EXPECT_TRUE(Do("ann: cook")["won"].AsBool());
    Do("ann: until btnTaptpContinue 30");
    Do("ann: wait 4");
    players.Tap("ann", "btnTaptpContinue");
    players.ClearPopups("ann");
  }

  Players players{{"ann"}};
};

// A journal damaged after a kill: the newest state that reads is taken, whether the good copy or
// what the journal holds before its damage, and the player is told as of a damaged save. What she
// won after that state had reached the server, which keeps it and gives it back to the device.
TEST_F(DamagedDisk, AJournalDamagedAfterAKillGivesTheNewestStateThatReadsAndSaysSo) {
  constexpr size_t kHeader = 32, kFrameHeader = 24;
  const Damage kDamages[] = {
      {"four bytes of its header", [](std::string& wal) { Flip(wal, 12, 4); }},
      {"a byte of its first frame",
       [](std::string& wal) { Flip(wal, kHeader + kFrameHeader + 100, 1); }},
      {"its last tenth cut",
       [](std::string& wal) {
         // Not where a kill could have stopped a write, at the end of a page of the system's cache.
         const size_t cut = wal.size() / 10;
         wal.resize(wal.size() - cut - ((wal.size() - cut) % 4096 == 0 ? 1 : 0));
       }},
  };
  // Level 2 is saved whole at a stop; 3 lies in the journal; then the good copy is taken at the
  // next start, and 4 joins the journal before the kill.
  players.WinAndReturn("ann", 2);
  const int saved = Coins();
  Do("stop ann");
  int64_t account = 0;
  int won = 0;
  for (const int level : {3, 4}) {
    Do("start ann");
    WinOnTheMap(level);
    account = players.Pref("ann", "SyncUserId");
    won = Coins();
    ASSERT_TRUE(players.Eventually(
        "ann", [&] { return OnServer(account, "world1_i", "unlock") == level + 1; }));
    Do("kill ann");
  }
  ASSERT_GT(fs::file_size(Save("save.db-wal")), 0u);
  const auto save = *Files::Read(Save("save.db")), journal = *Files::Read(Save("save.db-wal"));
  const auto good = *Files::Read(Save("save.good.db"));

  int goodCopys = 0;  // What the first damage, which leaves nothing of the journal, gives.
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    for (const fs::directory_entry& file : fs::directory_iterator{players.Folder() / "ann"}) {
      if (file.path().filename().string().starts_with("save.db.damaged")) fs::remove(file);
    }
    Files::Write(Save("save.db"), save);
    Files::Write(Save("save.good.db"), good);
    std::string damaged = journal;
    damage.change(damaged);
    Files::Write(Save("save.db-wal"), damaged);
    const size_t logged = Log().size();

    Do("start ann");
    EXPECT_THAT(Notice(), testing::HasSubstr("damaged"));
    // The good copy holds the coins of level 3, and the journal those of 4 as well.
    EXPECT_GT(Coins(), saved);
    if (goodCopys == 0) goodCopys = Coins();
    EXPECT_GE(Coins(), goodCopys);
    EXPECT_TRUE(Files::Read(Save("save.db.damaged-1-wal")) == damaged) << "set aside as it was";
    EXPECT_THAT(Log().substr(logged), testing::HasSubstr("journal is damaged"));
    players.ClearPopups("ann");
    EXPECT_TRUE(players.Eventually(
        "ann", [&] { return players.Stored("ann", "world1_i")["unlock"].IntOr(0) == 5; }));
    EXPECT_TRUE(players.Eventually(
        "ann", [&] { return Coins() == won; }, std::chrono::seconds{40}))
        << Coins() << " coins, not " << won;
    EXPECT_EQ(OnServer(account, "world1_i", "unlock"), 5);
    EXPECT_EQ(OnServer(account, "world1_i", "map_coin"), won);
    Do("stop ann");
  }
}

// A save that an older game wrote, whose rows carry no digest, reads as it stands and gains them at
// its first write: a byte that a disk changes after that is caught, and the good copy gives the
// row back.
TEST_F(DamagedDisk, ASaveWithoutDigestsReadsAsItIsAndGainsThemAtItsNextWrite) {
  players.WinAndReturn("ann", 2);
  Do("ann: wait 2");
  const int saved = Coins();
  ASSERT_GT(saved, 0);
  Do("stop ann");
  for (const char* file : {"save.db", "save.good.db"}) {
    RunBeneath(Save(file),
               "CREATE TABLE old (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
               "INSERT INTO old SELECT key, value FROM prefs; DROP TABLE prefs;"
               "ALTER TABLE old RENAME TO prefs; PRAGMA wal_checkpoint(TRUNCATE);");
  }
  const size_t logged = Log().size();
  Do("start ann");
  EXPECT_EQ(Notice(), "");
  players.ClearPopups("ann");
  EXPECT_EQ(Coins(), saved);
  WinOnTheMap(3);
  Do("ann: wait 2");
  const int won = Coins();
  EXPECT_GT(won, saved);
  Do("stop ann");
  EXPECT_THAT(Log().substr(logged), testing::Not(testing::HasSubstr("is damaged")));

  for (const char* file : {"save.db", "save.good.db"}) {
    SCOPED_TRACE(file);
    engine::PrefValues damaged;
    const auto values =
        engine::SaveDatabase{Save(file), engine::SaveDatabase::IfBlank::Damaged}.ReadAll(&damaged);
    EXPECT_TRUE(values.contains("world1_i"));
    EXPECT_THAT(damaged, testing::IsEmpty());
  }
  // One digit of the coins, changed beneath the game.
  RunBeneath(Save("save.db"),
             "UPDATE prefs SET value = replace(value, '\"map_coin\":', '\"map_coin\":9') "
             "WHERE key = 'world1_i'");
  Do("start ann");
  players.ClearPopups("ann");
  EXPECT_EQ(Coins(), won);
  EXPECT_THAT(Log().substr(logged), testing::HasSubstr("\"world1_i\" is damaged"));
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
}

// The save files lost or unreadable: the game begins a new save, while its device is still bound to
// the account. The account's save comes back, and nothing of the new one is pushed over it.
TEST_F(DamagedDisk, ASaveBegunAnewTakesTheAccountsAndIsNeverPushedOverIt) {
  const Damage kLosses[] = {
      {"deleted", nullptr},
      {"garbage", [](std::string& file) { file = "not a save at all"; }},
  };
  const int64_t account = players.ReachMap("ann", 20);
  ASSERT_GT(account, 0);
  ASSERT_TRUE(
      players.Eventually("ann", [&] { return OnServer(account, "world1_i", "unlock") == 21; }));
  const int gems = OnServer(account, "cr_i", "pg"),
            stars = OnServer(account, "cr_i", "total_stars");

  for (const Damage& loss : kLosses) {
    SCOPED_TRACE(loss.name);
    Do("stop ann");
    for (const char* name : {"save.db", "save.good.db"}) {
      std::string bytes;
      if (loss.change) {
        loss.change(bytes);
        Files::Write(Save(name), bytes);
      } else {
        fs::remove(Save(name));
      }
    }
    Do("start ann");
    if (loss.change) {
      EXPECT_THAT(Notice(), testing::HasSubstr("could not be restored"));
    }
    // The account's save comes before a new player's first lesson would begin.
    Do("ann: until LevelMap 60");
    EXPECT_TRUE(
        players.Eventually("ann", [&] { return players.Pref("ann", "SyncUserId") == account; }));
    Do("ann: wait 10");
    EXPECT_FALSE(players.Answer("ann: until ChooseDataController 0")["ok"].AsBool());
    EXPECT_EQ(players.Stored("ann", "world1_i")["unlock"].IntOr(0), 21);
    EXPECT_EQ(players.Stored("ann", "cr_i")["total_stars"].IntOr(0), stars);
    EXPECT_EQ(OnServer(account, "world1_i", "unlock"), 21);
    EXPECT_EQ(OnServer(account, "cr_i", "pg"), gems);
  }

  // Offline, on a new save, she goes past the account: she is asked, and keeps the account's.
  Do("stop ann");
  fs::remove(Save("save.db"));
  fs::remove(Save("save.good.db"));
  Do("start ann");
  Do("ann: online off");
  players.WinAndReturn("ann", 25);
  Do("ann: online on");
  Do("ann: until ChooseDataController 30");
  Do("ann: wait 1");
  EXPECT_THAT(players.Text("ann", "localDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("26"));
  EXPECT_THAT(players.Text("ann", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("21"));
  EXPECT_EQ(OnServer(account, "world1_i", "unlock"), 21);
  Do("stop ann");  // Asked again at the next start, as nothing was chosen.
  Do("start ann");
  Do("ann: until ChooseDataController 60");
  Do("ann: wait 1");
  players.Tap("ann", players.Find("ann", "btnChoose", "serverDataItemUI"));
  Do("ann: wait 8");
  players.ClearPopups("ann");
  EXPECT_EQ(players.Stored("ann", "world1_i")["unlock"].IntOr(0), 21);
  EXPECT_EQ(OnServer(account, "world1_i", "unlock"), 21);
  EXPECT_EQ(players.Pref("ann", "SyncUserId"), account);
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
