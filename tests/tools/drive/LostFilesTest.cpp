#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

/// A device whose save files are all lost while the game is down, as a wiped phone's are, while
/// the device is still bound to the account: the save begun anew takes the account's at once, and
/// from then on the device syncs as any other does.
class LostFiles : public OneAccount {
 protected:
  /// The game killed, and the save, its journal and its good copy gone.
  void LoseBothFiles(std::string_view game) {
    Do(fmt::format("kill {}", game));
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm", "save.good.db"}) {
      fs::remove(players->Folder() / game / name);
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

INSTANTIATE_TEST_SUITE_P(Both, LostFiles, test::kBothDatabases);

}  // namespace
}  // namespace tools
