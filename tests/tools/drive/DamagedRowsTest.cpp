#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/Json.h"
#include "game/data/save/PaidPeriod.h"
#include "tests/support/drive/Beneath.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using game::PaidPeriod;

constexpr char kPeriodMember[] = "heart_infinity_period";

/// Where a damage lands: in the save alone, whose good copy gives the row back, or in both files,
/// when only the server's copy can.
constexpr bool kInBothFiles[] = {false, true};

/// Turns into `to` the byte at `offset` of the first `what` that follows `after` in the text.
std::function<void(std::string&)> Replace(std::string after, std::string what, size_t offset,
                                          char to) {
  return [=](std::string& text) {
    const size_t from = text.find(after);
    const size_t at = from == std::string::npos ? from : text.find(what, from);
    if (at != std::string::npos) text[at + offset] = to;
  };
}

/// A byte changed inside a store's text, or inside the acknowledged copy, leaves a text that
/// parses: the game must still take it for what did not read, fill it from the good copy or the
/// server's, and push nothing of it.
class DamagedRows : public OneAccount {
 protected:
  fs::path File(std::string_view game, std::string_view name) const {
    return players->Folder() / game / name;
  }

  /// Damages the row in the save of a stopped game, or in both its files, beneath the game. The
  /// text still parses.
  void Damage(std::string_view game, bool inBoth, const std::string& key,
              const std::function<void(std::string&)>& change) {
    const auto parsing = [&](std::string& text) {
      change(text);
      EXPECT_TRUE(Json::TryParse(text)) << "a damage that a parse would catch";
    };
    ChangeBeneath(File(game, "save.db"), key, parsing);
    if (inBoth) ChangeBeneath(File(game, "save.good.db"), key, parsing);
  }

  /// Starts the game again after a damage: it is not asked to choose, and comes to its map with
  /// nothing left to take from the server nor to push.
  void StartAfterTheDamage(std::string_view game) {
    Do(fmt::format("start {}", game));
    Do(fmt::format("{}: wait 8", game));
    EXPECT_FALSE(IsAsked(game));
    BackToTheMap(game);
    EXPECT_TRUE(players->Eventually(
        game,
        [&] {
          return players->Pref(game, "SyncUnpushed") == 0 &&
                 players->Tell(game, "get SyncUnread").IsNull();
        },
        std::chrono::seconds{30}));
  }

  std::optional<PaidPeriod> PeriodOn(std::string_view game) {
    return PaidPeriod::Read(players->Stored(game, "cr_s")[kPeriodMember].Text());
  }
  std::optional<PaidPeriod> PeriodOnServer(int64_t account) {
    return PaidPeriod::Read(ServerStore(account, "cr_s")[kPeriodMember].Text());
  }
};

// Gem pack 8 gives eight hours of endless hearts. A byte of the period's start, inside the text of
// the currency store, turns into '#': the period is still hers on both devices and the server, and
// the damaged text reaches none of them.
TEST_P(DamagedRows, APaidPeriodDamagedInsideItsTextIsKeptEverywhere) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("ann: store deliver com.brisklark.plumtoast.gem08");
  Do("ann: wait 5");
  BackToTheMap("ann");
  const std::optional<PaidPeriod> bought = PeriodOn("ann");
  ASSERT_TRUE(bought);
  ASSERT_GE(bought->length.ticks, engine::TimeSpan::FromMinutes(480).ticks);
  ASSERT_TRUE(players->Eventually("ann", [&] { return PeriodOnServer(account) == bought; }));

  for (const bool inBoth : kInBothFiles) {
    SCOPED_TRACE(inBoth ? "both files" : "the save alone");
    Do("stop ann");
    Damage("ann", inBoth, "cr_s", Replace(kPeriodMember, "2030/", 4, '#'));
    StartAfterTheDamage("ann");
    EXPECT_EQ(PeriodOn("ann"), bought);
    EXPECT_THAT(players->Text("ann", "txtTimeHeart"), testing::MatchesRegex("[0-9]+:[0-9]+.*"));
    EXPECT_EQ(PeriodOnServer(account), bought);
    EXPECT_THAT(ServerStore(account, "cr_s").Dump(), testing::Not(testing::HasSubstr("2030#")));
  }
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_EQ(PeriodOn("bob"), bought);
  ExpectNoProblems();
}

// Ann wins while Bob's game is stopped, and a byte of a member's name in Bob's first world turns
// into '#' ("unlock" reads "un#ock"). Bob made nothing of his own: he is not asked, takes her win,
// and the damaged name reaches no copy.
TEST_P(DamagedRows, AMemberNameDamagedInsideAStoreOpensNoChoice) {
  const int64_t account = OneAccountOnTwoDevices();
  int level = 4;
  for (const bool inBoth : kInBothFiles) {
    SCOPED_TRACE(inBoth ? "both files" : "the save alone");
    Do("stop bob");
    players->Restart("ann");
    BackToTheMap("ann");
    WinNextLevel("ann", level++);
    ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account).unlocked == level; }));
    Damage("bob", inBoth, "world1_i", Replace("\"unlock\"", "unlock", 2, '#'));
    StartAfterTheDamage("bob");
    EXPECT_EQ(OnDevice("bob"), OnDevice("ann"));
    EXPECT_EQ(OnServer(account), OnDevice("bob"));
    EXPECT_FALSE(ServerStore(account, "world1_i").Has("un#ock"));
    EXPECT_FALSE(players->Stored("bob", "world1_i").Has("un#ock"));
  }
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_EQ(OnDevice("bob"), OnServer(account));
  ExpectNoProblems();
}

// Bob wins while Ann's game is stopped, and a byte inside a store's text in Ann's acknowledged copy
// turns into '#': the copy still parses. It is no copy: Ann, who made nothing of her own, is
// weighed by content, not asked, and takes his win.
TEST_P(DamagedRows, AnAcknowledgedCopyDamagedInsideATextIsNoCopy) {
  const int64_t account = OneAccountOnTwoDevices();
  int level = 4;
  for (const bool inBoth : kInBothFiles) {
    SCOPED_TRACE(inBoth ? "both files" : "the save alone");
    Do("stop ann");
    players->Restart("bob");
    BackToTheMap("bob");
    WinNextLevel("bob", level++);
    ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account).unlocked == level; }));
    Damage("ann", inBoth, "SyncAcknowledged", Replace("world1_i", "unlock", 2, '#'));
    StartAfterTheDamage("ann");
    EXPECT_EQ(OnDevice("ann"), OnDevice("bob"));
    EXPECT_EQ(OnServer(account), OnDevice("ann"));
    EXPECT_THAT(players->Tell("ann", "get SyncAcknowledged").Text(),
                testing::Not(testing::HasSubstr("un#ock")));
  }
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_EQ(OnDevice("ann"), OnServer(account));
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, DamagedRows, test::kBothDatabases);

}  // namespace
}  // namespace tools
