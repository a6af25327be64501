#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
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

  Players players{{"ann"}};
};

// A journal damaged after a kill: the newest state that reads is taken, whether the good copy or
// what the journal holds before its damage, and the player is told as of a damaged save.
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
  for (const int level : {3, 4}) {
    Do("start ann");
    players.WinAndReturn("ann", level);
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
    Do("stop ann");
  }
}

}  // namespace
}  // namespace tools
