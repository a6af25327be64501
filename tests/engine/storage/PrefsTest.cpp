#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFolder.h"
#include "tests/support/OwnRun.h"

namespace engine {
namespace {

using namespace testing;
using Prefs::Notice;

class PrefsTest : public test::OwnRun {
 protected:
  void Restart() {
    EndRun();
    Prefs::Open(folder.Path());
  }

  void SaveGemsAndQuit(int gems) {
    Restart();
    Prefs::SetInt("gems", gems);
    EndRun();
  }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAndDeletionsAcrossARestart) {
  const std::string text{"Phở\0'; --", 11};
  Prefs::SetInt("early", -7);
  Prefs::Open(folder.Path());
  Prefs::SetFloat("float", 2.0f);
  Prefs::SetString("digits", "12");
  Prefs::SetString("text", text);
  Prefs::SetInt("gone", 1);
  Prefs::Flush();
  Prefs::DeleteKey("gone");

  Restart();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("digits", "early", "float", "text"));
  EXPECT_EQ(Prefs::GetInt("early"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 2.0f);
  EXPECT_EQ(Prefs::GetString("text"), text);
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);

  Prefs::DeleteAll();
  Prefs::SetInt("early", -7);
  Restart();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("early"));
}

/// Trades a gem for a boost every frame, and writes to `ready` once one trade is on disk.
[[noreturn]] void TradeForever(const std::filesystem::path& folder, int ready) {
  alarm(60);
  Prefs::Open(folder);
  for (int frame = 0;; ++frame) {
    Prefs::SetInt("gems", Prefs::GetInt("gems") - 1);
    Prefs::SetString("history", std::string(frame % 7 * 9000, 'x'));  // Spans many pages.
    Prefs::SetInt("boosts", Prefs::GetInt("boosts") + 1);
    Prefs::CommitFrame();
    if (frame == 0 && (!Prefs::Flush() || write(ready, "!", 1) != 1)) _exit(1);
  }
}

TEST_F(PrefsTest, ASecondGameIsRefusedAndAKilledOneLeavesAWholeFrame) {
  int boostsBefore = 0;
  for (int round = 0; round < 12; ++round) {
    EndRun();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) TradeForever(folder.Path(), ready[1]);
    close(ready[1]);
    char mark = 0;
    EXPECT_EQ(read(ready[0], &mark, 1), 1);
    close(ready[0]);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    usleep(round * 1700);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Restart();
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
    EXPECT_EQ(Prefs::GetInt("gems"), -Prefs::GetInt("boosts"));
    EXPECT_GT(Prefs::GetInt("boosts"), boostsBefore);
    boostsBefore = Prefs::GetInt("boosts");
  }
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyRestored) {
  SaveGemsAndQuit(0);
  const std::string sound = *Files::Read(folder / "save.db");
  const std::string damages[] = {"", "not a database at all", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 200) + std::string(sound.size() - 200, '\xff')};
  int count = 0;
  for (const std::string& damaged : damages) {
    SaveGemsAndQuit(++count);
    Files::Write(folder / "save.db", damaged);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gems"), count);
    EXPECT_EQ(Prefs::TakeNotice(), Notice::Restored);
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
    EXPECT_EQ(Files::Read(folder / ("save.db.damaged-" + std::to_string(count))), damaged);
  }
}

TEST_F(PrefsTest, WithNoGoodCopyEitherTheGameStartsAfreshAndSaysSo) {
  Files::Write(folder / "save.db", "rubbish");
  Files::Write(folder / "save.good.db", "more rubbish");
  Restart();
  EXPECT_EQ(Prefs::TakeNotice(), Notice::Lost);
  EXPECT_EQ(Files::Read(folder / "save.good.db.damaged-1"), "more rubbish");
  SaveGemsAndQuit(3);
  Restart();
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
}

// A save that holds nothing holds nothing of hers, though a run left its files behind, as one
// killed before its first frame was saved does.
TEST_F(PrefsTest, ASaveIsBegunAnewUntilAValueOfItIsSaved) {
  Restart();
  EXPECT_TRUE(Prefs::IsBegunAnew());
  Restart();
  ASSERT_TRUE(exists(folder / "save.db"));
  EXPECT_TRUE(Prefs::IsBegunAnew());
  SaveGemsAndQuit(3);
  Restart();
  EXPECT_FALSE(Prefs::IsBegunAnew());
}

TEST_F(PrefsTest, AValueThatDoesNotReadIsTakenFromTheGoodCopyIfThatOneReads) {
  const auto damage = [&](const char* value) {
    EndRun();
    SaveDatabase{folder / "save.db", SaveDatabase::IfBlank::Damaged}.Write({{"store", value}});
  };
  const auto restartChecking = [&] {
    EndRun();
    Prefs::SetValueCheck([](std::string_view, const Prefs::Value& value) {
      return value != Prefs::Value{"damaged"};
    });
    Prefs::Open(folder.Path());
  };
  Restart();
  Prefs::SetString("store", "sound");
  Prefs::SetInt("gems", 3);
  damage("damaged");
  restartChecking();
  EXPECT_EQ(Prefs::GetString("store"), "sound");
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
  EXPECT_EQ(Prefs::TakeNotice(), Notice::Restored);

  // Once the good copy holds the damage too, there is nothing better to give.
  damage("damaged");
  Files::Write(folder / "save.good.db", *Files::Read(folder / "save.db"));
  restartChecking();
  EXPECT_EQ(Prefs::GetString("store"), "damaged");
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

/// Runs `sql` on a save's file as another program, or the disk, would: nothing of ours sees it.
void Behind(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A byte changed inside a value leaves a file and a text that read; only the row's digest tells.
// Such a value is taken from the good copy where its row there is whole, and is otherwise left
// out and named, as is one that must never come from an older copy.
TEST_F(PrefsTest, AValueChangedUnderItsDigestIsTakenFromTheGoodCopyOrLeftOut) {
  const auto restartWith = [&](std::vector<std::string> neverRestored) {
    EndRun();
    Prefs::NeverRestore(std::move(neverRestored));
    Prefs::Open(folder.Path());
  };
  Restart();
  Prefs::SetString("store", "sound");
  Prefs::SetInt("gems", 3);
  Prefs::SetFloat("speed", 1.5f);
  Prefs::SetString("copy", "as the server had it");
  EndRun();  // The good copy comes up as the game ends.
  Behind(folder / "save.db",
         "UPDATE prefs SET value = 'sou#d' WHERE key = 'store';"
         "UPDATE prefs SET value = 4 WHERE key = 'gems';"
         "UPDATE prefs SET value = 'as the server h#d it' WHERE key = 'copy';");
  restartWith({"copy"});
  EXPECT_EQ(Prefs::GetString("store"), "sound");
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
  EXPECT_EQ(Prefs::GetFloat("speed"), 1.5f);
  EXPECT_FALSE(Prefs::HasKey("copy"));
  EXPECT_THAT(Prefs::RestoredKeys(), UnorderedElementsAre("store", "gems"));
  EXPECT_THAT(Prefs::DamagedKeys(), ElementsAre("copy"));
  EXPECT_EQ(Prefs::TakeNotice(), Notice::Restored);

  // The damaged row went with the first write: it is not met again.
  restartWith({});
  EXPECT_FALSE(Prefs::HasKey("copy"));
  EXPECT_THAT(Prefs::DamagedKeys(), IsEmpty());
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);

  // With the good copy's row damaged too, nothing gives the value back.
  EndRun();
  for (const char* file : {"save.db", "save.good.db"}) {
    Behind(folder / file, "UPDATE prefs SET value = 'so\"nd' WHERE key = 'store'");
  }
  restartWith({});
  EXPECT_FALSE(Prefs::HasKey("store"));
  EXPECT_THAT(Prefs::DamagedKeys(), ElementsAre("store"));
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
}

// A row damaged in the save after it was read, while the game runs on with it, is no part of the
// good copy: the copy keeps its own row where that checks out, and otherwise leaves it out, so that
// a restore meets a hole rather than the damage.
TEST_F(PrefsTest, ARowDamagedInTheSaveDoesNotReachTheGoodCopy) {
  const std::filesystem::path save = folder / "save.db", good = folder / "save.good.db";
  const auto refreshAfter = [&](const std::string& damage) {
    Behind(save, damage);
    SaveFolder running{folder.Path()};
    PrefValues damaged;
    running.ReadAll(damaged);
    EXPECT_THAT(damaged, Not(IsEmpty()));
    running.Write({{"played", Prefs::Value{1}}});  // Its first write brings the good copy up.
    EXPECT_TRUE(running.GoodCopyIsCurrent());
  };
  EndRun();
  {
    SaveFolder first{folder.Path()};
    first.Write({{"ledger", Prefs::Value{std::string{"{\"a\":1}"}}}, {"gems", Prefs::Value{3}}});
    const auto before = Files::Read(good);
    first.Write({{"fresh", Prefs::Value{std::string{"since the copy"}}}});
    first.BringGoodCopyUp();
    Files::WriteOwnerOnly(good, *before);  // As the copy stood when the second write came.
  }
  refreshAfter(
      "UPDATE prefs SET value = '{\"a\"#1}' WHERE key = 'ledger';"
      "UPDATE prefs SET value = 'since the c#py' WHERE key = 'fresh'");
  PrefValues copyDamaged;
  const PrefValues copy = SaveDatabase{good, SaveDatabase::IfBlank::Damaged}.ReadAll(&copyDamaged);
  EXPECT_THAT(copyDamaged, IsEmpty());
  EXPECT_EQ(copy.at("ledger"), Prefs::Value{std::string{"{\"a\":1}"}});
  EXPECT_FALSE(copy.contains("fresh"));
  EXPECT_EQ(copy.at("gems"), Prefs::Value{3});
  EXPECT_EQ(copy.at("played"), Prefs::Value{1});
  EXPECT_EQ(SaveDatabase::WritesIn(*Files::Read(good)), 3u);
  // The copy opens as the save does, and the next restore from it gives the kept row.
  Files::WriteOwnerOnly(save, *Files::Read(good));
  EXPECT_EQ(SaveFolder{folder.Path()}.ReadGoodCopy().at("ledger"), copy.at("ledger"));
}

// An older game wrote no digests: its save reads as it stands, and its first write gives every
// row one, so that a damage after it is caught.
TEST_F(PrefsTest, ASaveFromBeforeTheDigestsReadsAndGainsThemAtItsFirstWrite) {
  Behind(folder / "save.db",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('gems', 5), ('name', 'Ann'), ('speed', 2.5);"
         "PRAGMA user_version = 7;");
  Restart();
  EXPECT_EQ(Prefs::GetInt("gems"), 5);
  EXPECT_EQ(Prefs::GetString("name"), "Ann");
  EXPECT_EQ(Prefs::GetFloat("speed"), 2.5f);
  EXPECT_THAT(Prefs::DamagedKeys(), IsEmpty());
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
  Prefs::SetInt("gems", 6);
  EndRun();

  const auto readChecking = [&](PrefValues& damaged) {
    SaveDatabase file{folder / "save.db", SaveDatabase::IfBlank::Damaged};
    EXPECT_EQ(file.Writes(), 8u);
    return file.ReadAll(&damaged);
  };
  PrefValues damaged;
  EXPECT_EQ(readChecking(damaged).size(), 3u);
  EXPECT_THAT(damaged, IsEmpty());
  Behind(folder / "save.db", "UPDATE prefs SET value = 'Anne' WHERE key = 'name'");
  EXPECT_EQ(readChecking(damaged).size(), 2u);
  EXPECT_THAT(damaged, ElementsAre(Pair("name", Prefs::Value{"Anne"})));
}

/// While it exists, no file can grow large.
struct FullDisk {
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{1 << 20, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
  }

  rlimit before;
  sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PrefsTest, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
  const auto spendWithNoRoom = [] {
    Prefs::SetInt("gems", 20);
    Prefs::SetString("big", std::string(2 << 20, 'x'));
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::TakeNotice(), Notice::WriteFailed);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
  };
  SaveGemsAndQuit(50);
  {
    const FullDisk full;
    Restart();
    spendWithNoRoom();
    Restart();
    EXPECT_EQ(Prefs::GetInt("gems"), 50);
    spendWithNoRoom();
  }
  Prefs::SetInt("gems", 10);
  EXPECT_TRUE(Prefs::Flush());
  Restart();
  EXPECT_EQ(Prefs::GetInt("gems"), 10);
  EXPECT_TRUE(Prefs::HasKey("big"));
}

TEST_F(PrefsTest, AMarkIsSavedOnlyOnceItsChangesAreOnDisk) {
  Restart();
  Prefs::SetInt("gems", 20);
  const Prefs::Mark granted = Prefs::MarkChanges();
  EXPECT_FALSE(Prefs::IsSaved(granted)) << "not even committed";
  {
    const FullDisk full;
    Prefs::SetString("big", std::string(2 << 20, 'x'));
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_FALSE(Prefs::IsSaved(granted));
  }
  EXPECT_TRUE(Prefs::Flush());
  EXPECT_TRUE(Prefs::IsSaved(granted));
  EXPECT_EQ(Prefs::MarkChanges(), granted) << "nothing new since";
}

}  // namespace
}  // namespace engine
