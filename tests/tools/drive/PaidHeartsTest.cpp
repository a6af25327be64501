#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "game/data/save/PaidPeriod.h"
#include "tests/support/drive/OneAccount.h"

namespace game {
void PrintTo(const PaidPeriod& period, std::ostream* out) { *out << period.Text(); }
}  // namespace game

namespace tools {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::PaidPeriod;

constexpr char kPeriodMember[] = "heart_infinity_period";
constexpr char kCombo[] = "com.brisklark.plumtoast.combo01";
/// Where every game's clock stands when it starts: the drive's own.
const DateTime kDriveStart = DateTime::Of(2030, 1, 10, 12);

/// Infinite hearts that a purchase gives travel whole with the save, their start and their length
/// together: no device ends them for lack of anything of its own, and whichever device takes the
/// other's save, the minutes she paid for are still hers.
class PaidHearts : public OneAccount {
 protected:
  /// Infinite hearts as the game's save holds them.
  std::optional<PaidPeriod> OnDevice(std::string_view game) {
    return PaidPeriod::Read(players->Stored(game, "cr_s")[kPeriodMember].Text());
  }
  std::optional<PaidPeriod> OnServer(int64_t account) {
    return PaidPeriod::Read(ServerStore(account, "cr_s")[kPeriodMember].Text());
  }

  /// The seconds that the map's heart bar counts down, or -1 when it counts none.
  int BarSeconds(std::string_view game) {
    const std::string shown = players->Text(game, "txtTimeHeart");
    int minutes = 0, seconds = 0;
    if (std::sscanf(shown.c_str(), "%d:%d", &minutes, &seconds) != 2) return -1;
    return minutes * 60 + seconds;
  }

  /// The minutes of infinite hearts that a product gives.
  TimeSpan HeartsOf(std::string_view game, std::string_view product) {
    const int minutes =
        players->Tell(game, fmt::format("store pack {}", product))["heartMinutes"].AsInt();
    return TimeSpan::FromMinutes(minutes);
  }

  /// What a period that `before` held comes to once `given` is added to it at `when`.
  static PaidPeriod Lengthened(const std::optional<PaidPeriod>& before, TimeSpan given,
                               DateTime when) {
    if (before && before->End() > when) return {before->start, before->length + given};
    return {when, given};
  }

  /// Buys gem pack `n` in the shop, by taps, and comes back to the map.
  void BuyGemPack(std::string_view game, int n) {
    players->TapUntil(game, "btnGems", "tabGem");
    players->TapUntil(game, players->Find(game, fmt::format("gemPack{}/btnBuy", n)),
                      "TestStoreSheet/sheet/btnBuy");
    players->TapUntil(game, "TestStoreSheet/sheet/btnBuy", "btnTaptocontinue");
    players->Tap(game, "btnTaptocontinue");
    Do(fmt::format("{}: wait 2", game));
    players->Tap(game, players->Find(game, "btnClose", "Shop"));
    Do(fmt::format("{}: wait 2", game));
    BackToTheMap(game);
  }

  /// Ends the game as a player does and starts it again at `when`, as if that much time had gone
  /// by: its first frame runs on that clock. It is not asked to choose between saves.
  void StartAgainAt(std::string_view game, DateTime when) {
    Do(fmt::format("stop {}", game));
    Do(fmt::format("start {}", game));
    Do(fmt::format("{}: skip {}", game, (when - kDriveStart).ticks / TimeSpan::kSecond));
    Do(fmt::format("{}: wait 8", game));  // For what the server says, and a pull to land.
    EXPECT_FALSE(IsAsked(game));
    BackToTheMap(game);
  }

  /// The game's bar counts down what is left of `period` at about `when`: no more, and no less
  /// than the seconds that the game has played since.
  void ExpectCountingDown(std::string_view game, const PaidPeriod& period, DateTime when) {
    SCOPED_TRACE(game);
    EXPECT_EQ(OnDevice(game), period);
    const int64_t due = (period.End() - when).ticks / TimeSpan::kSecond;
    EXPECT_THAT(BarSeconds(game), testing::AllOf(testing::Le(due), testing::Gt(due - 120)));
  }
};

TEST_P(PaidHearts, BobsPaidMinutesSurviveAnnsPullAndHisOwn) {
  const int64_t account = OneAccountOnTwoDevices();
  // The daily gift may have begun a period already: the pack's half hour lengthens it.
  const std::optional<PaidPeriod> before = OnDevice("bob");
  EXPECT_EQ(HeartsOf("bob", "com.brisklark.plumtoast.gem03"), TimeSpan::FromMinutes(30));
  BuyGemPack("bob", 3);
  const std::optional<PaidPeriod> bought = OnDevice("bob");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought, Lengthened(before, TimeSpan::FromMinutes(30), bought->start));
  ExpectCountingDown("bob", *bought, bought->start);
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == bought; }));

  // Ann takes the save two minutes later: the period comes whole, and she has nothing of hers to
  // push over it.
  const DateTime annStarts = bought->start.AddMinutes(2);
  StartAgainAt("ann", annStarts);
  ExpectCountingDown("ann", *bought, annStarts);
  WinNextLevel("ann", 4);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return OneAccount::OnServer(account).unlocked == 5; },
      std::chrono::seconds{20}));
  EXPECT_EQ(OnServer(account), bought);

  // Bob, back five minutes after his purchase, takes Ann's save with her win: his minutes are his.
  const DateTime bobReturns = bought->start.AddMinutes(5);
  StartAgainAt("bob", bobReturns);
  EXPECT_EQ(OneAccount::OnDevice("bob").unlocked, 5);
  ExpectCountingDown("bob", *bought, bobReturns);

  // And so after a restart of each, ten minutes on.
  for (const char* game : {"ann", "bob"}) {
    StartAgainAt(game, bought->start.AddMinutes(10));
    ExpectCountingDown(game, *bought, bought->start.AddMinutes(10));
  }
  EXPECT_EQ(OnServer(account), bought);
  ExpectNoProblems();
}

// The same holds of each kind of pack that gives infinite hearts, bought alone offline: the device
// that takes the save with the pack is granted it, its minutes from then on.
TEST_P(PaidHearts, AComboBoughtOfflineBringsItsMinutesOntoTheOtherDevicesSave) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("bob: online off");
  ASSERT_GT(HeartsOf("bob", kCombo), TimeSpan{});
  Do(fmt::format("bob: store deliver {}", kCombo));
  Do("bob: wait 3");
  BackToTheMap("bob");
  const std::optional<PaidPeriod> bought = OnDevice("bob");
  ASSERT_TRUE(bought);

  // Ann wins meanwhile, and Bob, back online, takes her win with his pack granted on it.
  WinNextLevel("ann", 4);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return OneAccount::OnServer(account).unlocked == 5; },
      std::chrono::seconds{20}));
  const DateTime bobReturns = bought->start.AddMinutes(3);
  StartAgainAt("bob", bobReturns);
  EXPECT_EQ(OneAccount::OnDevice("bob").unlocked, 5);
  const std::optional<PaidPeriod> granted = OnDevice("bob");
  ASSERT_TRUE(granted);
  // Granted on her save as it was when he took it: whole, from then on.
  EXPECT_GE(granted->End(), bobReturns + HeartsOf("bob", kCombo));
  EXPECT_LE(granted->End(), bobReturns + HeartsOf("bob", kCombo) + TimeSpan::FromMinutes(30));
  EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == granted; }));

  // Ann takes it from the server, whole.
  const DateTime annReturns = granted->start.AddMinutes(2);
  StartAgainAt("ann", annReturns);
  ExpectCountingDown("ann", *granted, annReturns);
  ExpectNoProblems();
}

// The wall clock set back and put right, by a minute and by a day, takes nothing of the minutes
// that she paid for: not on the device whose clock it was, nor once it starts again, nor on the
// other device.
TEST_P(PaidHearts, AClockSetBackAndPutRightKeepsThePaidMinutes) {
  const int64_t account = OneAccountOnTwoDevices();
  BuyGemPack("bob", 3);
  const std::optional<PaidPeriod> bought = OnDevice("bob");
  ASSERT_TRUE(bought);
  for (const int back : {60, 86'400}) {
    SCOPED_TRACE(fmt::format("{} s back", back));
    Do(fmt::format("bob: skip {}", -back));
    Do("bob: wait 2");
    ExpectCountingDown("bob", *bought, bought->start);
    Do(fmt::format("bob: skip {}", back));
    Do("bob: wait 2");
    ExpectCountingDown("bob", *bought, bought->start);
  }
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == bought; }));

  const DateTime later = bought->start.AddMinutes(2);
  for (const char* game : {"bob", "ann"}) {
    StartAgainAt(game, later);
    ExpectCountingDown(game, *bought, later);
  }
  EXPECT_EQ(OnServer(account), bought);
  ExpectNoProblems();
}

// Bought while the clock reads a day behind: the whole half hour shows, on this device and on the
// other, and stays once the clock is put right.
TEST_P(PaidHearts, HeartsBoughtWithTheClockADayBehindLastTheirWholeLength) {
  OneAccountOnTwoDevices();
  Do("bob: skip -86400");
  Do("bob: wait 2");
  BuyGemPack("bob", 3);
  const std::optional<PaidPeriod> bought = OnDevice("bob");
  ASSERT_TRUE(bought);
  // The clock as it would read, had it not been set back.
  const DateTime boughtAt = DateTime::Parse(players->Tell("bob", "clock").Text())->AddDays(1);
  EXPECT_GE(BarSeconds("bob"), 30 * 60 - 120);
  ExpectCountingDown("bob", *bought, boughtAt);
  Do("bob: skip 86400");
  Do("bob: wait 2");
  ExpectCountingDown("bob", *bought, boughtAt);

  const DateTime later = boughtAt.AddMinutes(2);
  for (const char* game : {"bob", "ann"}) {
    StartAgainAt(game, later);
    ExpectCountingDown(game, *bought, later);
  }
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, PaidHearts, test::kBothDatabases);

}  // namespace
}  // namespace tools
