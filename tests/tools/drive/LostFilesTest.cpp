#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/storage/Json.h"
#include "engine/storage/SaveDatabase.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Json;

/// A device whose save files are lost while the game is down, or go back to an older state, while
/// the device is still bound to the account: it takes what the account holds of hers, and from
/// then on syncs as any other device does.
class LostFiles : public OneAccount {
 protected:
  fs::path Folder(std::string_view game) const { return players->Folder() / game; }

  /// The save's files, copied to or from `aside` while the game is down.
  void CopySave(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm", "save.good.db"}) {
      fs::remove(to / name);
      if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
    }
  }

  /// The game killed, and the save, its journal and its good copy gone.
  void LoseBothFiles(std::string_view game) {
    Do(fmt::format("kill {}", game));
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm", "save.good.db"}) {
      fs::remove(Folder(game) / name);
    }
  }

  /// A member's text set to what `value` (SQL, of the old `value`) makes of it, in one file of the
  /// save while the game is down, and written as the game writes: what it holds is a save that
  /// reads as it stands, or not, by its text alone.
  void ChangeIn(const fs::path& file, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string change =
        fmt::format("UPDATE prefs SET value = {} WHERE key = '{}'", value, key);
    EXPECT_EQ(sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1) << file << " " << key;
    sqlite3_close(db);
    // The row's digest is still the old text's: written again, it is the new one's.
    engine::SaveDatabase save{file, engine::SaveDatabase::IfBlank::Damaged};
    engine::PrefValues damaged;
    save.ReadAll(&damaged);
    const auto changed = damaged.find(key);
    ASSERT_NE(changed, damaged.end()) << file << " " << key;
    save.Write({{key, changed->second}});
    save.Checkpoint();
  }

  void ChangeInTheSave(std::string_view game, const std::string& key, const std::string& value) {
    ChangeIn(Folder(game) / "save.db", key, value);
  }

  /// The first byte of a member's text changed in the save and in its good copy alike, as a disk
  /// that fails twice leaves it: the member reads in neither, and only the server's can fill it.
  void DamageInBothCopies(std::string_view game, const std::string& key) {
    for (const char* name : {"save.db", "save.good.db"}) {
      ChangeIn(Folder(game) / name, key, "'#' || substr(value, 2)");
    }
  }

  /// Nothing on the device that the server has not seen, as the device itself tells it.
  bool ReadsAsSynced(std::string_view game) {
    return players->Eventually(
        game, [&] { return players->Pref(game, "SyncUnpushed") == 0; }, std::chrono::seconds{30});
  }
};

TEST_P(LostFiles, TheAccountsSaveComesBeforeTheFirstLessonAndTheDeviceSyncsOn) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  const Progress held = OnServer(account);

  for (const char* last : {"bob", "ann"}) {
    SCOPED_TRACE(fmt::format("{} pushed last", last));
    // The other device started and pushed since, or did not.
    if (std::string_view{last} == "ann") {
      players->Restart("ann");
      Do("ann: wait 8");
      ASSERT_TRUE(ReadsAsSynced("ann"));
    }
    LoseBothFiles("bob");
    Do("start bob");
    // Her own map, not the kitchen of a new player's first lesson.
    EXPECT_TRUE(players->Answer("bob: until LevelMap 20")["ok"].AsBool());
    EXPECT_EQ(players->Count("bob", "ButtonPause"), 0);
    EXPECT_EQ(players->Pref("bob", "SyncUserId"), account);
    BackToTheMap("bob");
    EXPECT_EQ(OnDevice("bob"), held);
    EXPECT_TRUE(ReadsAsSynced("bob"));
    players->Restart("bob");
    Do("bob: wait 8");
    EXPECT_FALSE(IsAsked("bob"));
    EXPECT_TRUE(ReadsAsSynced("bob"));
    EXPECT_EQ(OnDevice("bob"), held);
    EXPECT_EQ(OnServer(account), held);
  }

  // What he wins on it next reaches the server, and Ann, unasked.
  WinNextLevel("bob", held.unlocked);
  const Progress won = OnDevice("bob");
  EXPECT_GT(won.unlocked, held.unlocked);
  EXPECT_TRUE(players->Eventually(
      "bob", [&] { return OnServer(account) == won; }, std::chrono::seconds{20}));
  EXPECT_TRUE(ReadsAsSynced("bob"));
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), won);
  ExpectNoProblems();
}

// Killed before its first frame reached the disk, the save begun anew leaves files that hold
// nothing behind: the next start is still one of a save begun anew, and takes the account's.
TEST_P(LostFiles, ASaveBegunAnewAndKilledBeforeItWasSavedTakesTheAccountsNextTime) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  const Progress held = OnServer(account);
  LoseBothFiles("bob");
  Do("start bob");
  ASSERT_EQ(players->Pref("bob", "SyncBegunAnew"), 1);  // Read once the save is open.
  Do("kill bob");
  ASSERT_TRUE(fs::exists(Folder("bob") / "save.db"));

  Do("start bob");
  EXPECT_TRUE(players->Answer("bob: until LevelMap 20")["ok"].AsBool());
  EXPECT_EQ(players->Pref("bob", "SyncUserId"), account);
  BackToTheMap("bob");
  EXPECT_EQ(OnDevice("bob"), held);
  EXPECT_TRUE(ReadsAsSynced("bob"));
  EXPECT_EQ(OnServer(account), held);
  ExpectNoProblems();
}

// The save goes back to a state that holds her win but not its answer, which a later frame of the
// journal held: measured against the copy that went back with it, her win reads as her own and the
// one she pushed after it as the server's. She is not asked, and keeps both.
TEST_P(LostFiles, ASaveThatWentBackWithItsCopyTakesHerLaterWinsUnasked) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  players->Restart("ann");
  Do("ann: wait 8");
  const std::string copyBeforeTheWin = Do("ann: get SyncAcknowledged").Text();
  ASSERT_FALSE(copyBeforeTheWin.empty());
  WinNextLevel("ann", 4);
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account).unlocked == 5; }));
  Do("stop ann");
  const fs::path aside = players->Folder() / "aside";
  CopySave(Folder("ann"), aside);

  Do("start ann");
  players->ClearPopups("ann");
  WinNextLevel("ann", 5);
  const Progress hers = OnDevice("ann");
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == hers; }));
  Do("stop ann");

  CopySave(aside, Folder("ann"));
  Do("start ann");
  Do(fmt::format("ann: set SyncAcknowledged {}", Json{copyBeforeTheWin}.Dump()));
  Do("ann: set SyncRestored 1");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), hers);
  EXPECT_EQ(OnServer(account), hers);
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_EQ(OnDevice("ann"), hers);
  EXPECT_EQ(OnServer(account), hers);
  ExpectNoProblems();
}

// A member that reads in neither copy is filled from the server's, and the map reloads to show the
// save that came: the choice that the weighing then wants must not open on the map on its way out,
// or it goes with it, and the device neither asks nor pushes until it is started again.
TEST_P(LostFiles, AChoiceDueWhileTheMapShowsAFilledHoleOpensOnceAndTheDevicesSettle) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  // Progress on both sides apart: Bob in a tunnel, Ann online.
  Do("bob: online off");
  WinNextLevel("bob", 4);
  const Progress his = OnDevice("bob");
  Do("stop bob");
  for (int level : {4, 5}) WinNextLevel("ann", level);
  const Progress hers = OnDevice("ann");
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == hers; }));

  // His save then goes back to an older state, one in which he had done a lesson that Ann never
  // did: weighed by content, each side is ahead somewhere. And its ledger reads in neither copy.
  ChangeInTheSave("bob", "tutorial_i", "json_set(value, '$.Tutorial14', 1)");
  DamageInBothCopies("bob", "IAP_TRANSACTIONS");
  Do("start bob");
  Do("bob: set SyncRestored 1");
  ASSERT_TRUE(players->Answer("bob: until ChooseDataController 30")["ok"].AsBool());
  Do("bob: wait 3");
  ASSERT_TRUE(IsAsked("bob")) << "the choice went with the map under it";
  EXPECT_THAT(players->Text("bob", "localDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr(std::to_string(his.unlocked)));
  EXPECT_THAT(players->Text("bob", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr(std::to_string(hers.unlocked)));
  Choose("bob", "server");
  Do("bob: wait 8");
  BackToTheMap("bob");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_TRUE(ReadsAsSynced("bob"));
  EXPECT_EQ(OnDevice("bob"), hers);
  EXPECT_EQ(OnServer(account), hers);

  // Asked once: neither device is asked again, and both hold what the server does.
  for (const char* game : {"bob", "ann"}) {
    players->Restart(game);
    Do(fmt::format("{}: wait 8", game));
    EXPECT_FALSE(IsAsked(game)) << game;
    EXPECT_TRUE(ReadsAsSynced(game)) << game;
    EXPECT_EQ(OnDevice(game), hers) << game;
  }
  EXPECT_EQ(OnServer(account), hers);
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, LostFiles, test::kBothDatabases);

}  // namespace
}  // namespace tools
