#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "engine/storage/Json.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

using engine::Json;

/// How a device loses the copy of the save that the server last acknowledged: what is left of
/// the copy's text, as `set` takes it.
struct Loss {
  const char* name;
  std::string (*left)(const std::string& copy);
};

constexpr Loss kLosses[] = {
    {"deleted", [](const std::string&) { return std::string{"null"}; }},
    {"cut", [](const std::string& copy) { return Json{copy.substr(0, copy.size() / 2)}.Dump(); }},
    {"damaged",
     [](const std::string& copy) {
       std::string damaged = copy;
       damaged[damaged.size() / 2] = '\x01';
       return Json{damaged}.Dump();
     }},
    {"another account's",
     [](const std::string& copy) {
       Json known = Json::Parse(copy);
       known.Set("user", known["user"].AsInt() + 1000);
       return Json{known.Dump()}.Dump();
     }},
};

/// Without a readable acknowledged copy, an idle device weighs its save against the server's by
/// content: it is asked only where each side is ahead somewhere.
class LostCopy : public OneAccount {
 protected:
  bool ServerReaches(std::string_view game, int64_t account, int unlocked) {
    return players->Eventually(
        game, [&] { return OnServer(account).unlocked == unlocked; }, std::chrono::seconds{20});
  }

  /// Ann starts again with her copy lost so, and plays on a few seconds.
  void AnnStartsWithout(const Loss& loss) {
    Do("stop ann");
    Do("start ann");
    const std::string copy = Do("ann: get SyncAcknowledged").Text();
    ASSERT_FALSE(copy.empty());
    Do(fmt::format("ann: set SyncAcknowledged {}", loss.left(copy)));
    Do("ann: wait 8");
  }
};

TEST_P(LostCopy, AnIdleDeviceIsNotAskedWhenNothingDiffersAndTakesTheOtherDevicesWins) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  int level = 4;
  for (const Loss& loss : kLosses) {
    SCOPED_TRACE(fmt::format("{}, from level {}", loss.name, level));
    // Bob only starts the game: neither side made progress.
    players->Restart("bob");
    Do("bob: wait 8");
    AnnStartsWithout(loss);
    EXPECT_FALSE(IsAsked("ann"));
    BackToTheMap("ann");
    EXPECT_EQ(OnDevice("ann"), OnDevice("bob"));

    // Bob wins two levels, the first time, and one after: Ann takes them, unasked, and her copy
    // reads again. The bot, with no upgrades bought, wins the first ten levels only.
    players->Restart("bob");
    const int wins = &loss == kLosses ? 2 : 1;
    for (int won = 0; won < wins; ++won) WinNextLevel("bob", level++);
    ASSERT_TRUE(ServerReaches("bob", account, level));
    AnnStartsWithout(loss);
    EXPECT_FALSE(IsAsked("ann"));
    BackToTheMap("ann");
    EXPECT_EQ(OnDevice("ann"), OnDevice("bob"));
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));
  }
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_EQ(OnDevice("ann"), OnServer(account));
  ExpectNoProblems();
}

TEST_P(LostCopy, WhereEachSideIsAheadSomewhereSheChooses) {
  const int64_t account = OneAccountOnTwoDevices();
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  // Offline, Ann has her first upgrade raised a level, as buying it leaves the save.
  Do("stop ann");
  Do("start ann");
  Do("ann: online off");
  Json upgrades = Json::Parse(Do("ann: get upgr_res1").Text());
  Json& first = upgrades.Ensure(upgrades.AsObject().front().first);
  first.Set("lvl", first["lvl"].AsInt() + 1);
  Do(fmt::format("ann: set upgr_res1 {}", Json{upgrades.Dump()}.Dump()));
  Do("ann: wait 3");
  Do("stop ann");

  // Bob wins a level meanwhile: each side is ahead of the other somewhere.
  Do("stop bob");
  Do("start bob");
  players->WinAndReturn("bob", 4);
  ASSERT_TRUE(ServerReaches("bob", account, 5));

  AnnStartsWithout(kLosses[0]);
  Do("ann: until ChooseDataController 30");
  Do("ann: wait 1");
  Choose("ann", "server");
  Do("ann: wait 8");
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), OnDevice("bob"));
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  EXPECT_EQ(OnDevice("ann"), OnServer(account));
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, LostCopy, test::kBothDatabases);

}  // namespace
}  // namespace tools
