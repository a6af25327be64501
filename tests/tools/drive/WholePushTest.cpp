#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/storage/Json.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

using engine::Json;

constexpr char kCombo[] = "com.brisklark.plumtoast.combo01";

/// A device whose whole save goes to a server that another device wrote to since: what the other
/// paid for must outlive it on every copy.
class WholePush : public OneAccount {
 protected:
  /// How many of the ledger's entries are payments for `product`.
  static int PaymentsFor(const Json& ledger, std::string_view product) {
    int count = 0;
    for (const auto& [id, entry] : ledger.AsObject()) count += entry["product"] == Json{product};
    return count;
  }

  /// Starts the next level from the map and leaves it playing, as a phone put down.
  void BeginLevel(std::string_view game, int level) {
    Do(fmt::format("{}: drag 640 420 640 220", game));
    Do(fmt::format("{}: wait 1", game));
    players->Tap(game, fmt::format("Level{}", level));
    Do(fmt::format("{}: wait 2", game));
    players->Tap(game, "btnPlay");
    Do(fmt::format("{}: until ButtonPause 20", game));
  }

  /// Both games started again and left to push until neither holds anything unpushed.
  void Settle(int64_t account) {
    for (const char* game : {"ann", "bob"}) {
      Do(fmt::format("stop {}", game));
      Do(fmt::format("start {}", game));
      BackToTheMap(game);
      EXPECT_TRUE(players->Eventually(
          game, [&] { return players->Pref(game, "SyncUnpushed") == 0; }, std::chrono::seconds{30}))
          << game;
      EXPECT_FALSE(IsAsked(game)) << game;
    }
    EXPECT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  }
};

// Bob's pack reaches the server while Ann is in a level. She wins it, and her push, refused, asks
// the server, which would have her choose once the level is over; she is closed on its last
// screen. Her first push on the next start goes whole, and must not take Bob's pack off the server.
TEST_P(WholePush, APackBoughtWhileTheOtherDeviceWasInALevelOutlivesItsRestart) {
  const int64_t account = OneAccountOnTwoDevices();
  WinNextLevel("ann", 4);
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account).unlocked == 5; }));
  const Progress before = OnServer(account);
  BeginLevel("ann", 5);
  Do("ann: wait 8");  // What the start of a level changed is pushed before Bob buys.

  const Json pack = Do(fmt::format("bob: store pack {}", kCombo));
  Do(fmt::format("bob: store deliver {}", kCombo));
  EXPECT_TRUE(players->Eventually(
      "bob", [&] { return PaymentsFor(ServerStore(account, "IAP_TRANSACTIONS"), kCombo) == 1; },
      std::chrono::seconds{20}));
  EXPECT_TRUE(Do("ann: cook")["won"].AsBool());
  Do("ann: wait 8");
  Do("stop ann");
  Do("start ann");
  Do("ann: wait 8");
  BackToTheMap("ann");  // Past the pack granted on her save, which shows as one delivered.
  Settle(account);

  const Progress kept{.gems = before.gems + pack["gems"].AsInt(), .coins = 0, .unlocked = 6};
  for (const char* game : {"ann", "bob"}) {
    SCOPED_TRACE(game);
    EXPECT_EQ(PaymentsFor(players->Stored(game, "IAP_TRANSACTIONS"), kCombo), 1);
    EXPECT_EQ(OnDevice(game).gems, kept.gems);
    EXPECT_EQ(OnDevice(game).unlocked, kept.unlocked);
    for (const auto& [boost, count] : pack["boosts"].AsObject()) {
      EXPECT_GE(players->Stored(game, "cr_i")[boost].IntOr(0), count.AsInt()) << boost;
    }
  }
  EXPECT_EQ(PaymentsFor(ServerStore(account, "IAP_TRANSACTIONS"), kCombo), 1);
  EXPECT_EQ(OnServer(account), OnDevice("ann"));
  EXPECT_GE(OnServer(account).coins, before.coins + pack["coins"].AsInt());
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, WholePush, test::kBothDatabases);

}  // namespace
}  // namespace tools
