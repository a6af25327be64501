#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/base/Problems.h"
#include "engine/storage/Files.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/store/IAPControler.h"
#include "game/store/StorePacks.h"
#include "platform/store/TestStore.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using platform::TestStore;
using Answer = TestStore::Answer;
using Clock = std::chrono::steady_clock;

constexpr int kPurchases = 100;
constexpr int kGemsOfPackOne = 20;  // Row 1 of the shop table.

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

Json Ledger(const std::filesystem::path& folder) {
  const auto text = Files::Read(folder / "test-store.json");
  return text ? Json::Parse(*text)
              : Json::Object{{"charged", Json::Array{}}, {"unconfirmed", Json::Array{}}};
}

/// Runs `body` in a child process, which the caller may kill at any moment.
pid_t InChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  return child;
}

Game::Options At(const std::filesystem::path& folder, uint64_t seed) {
  return {.launch = {.dataFolder = folder}, .seed = seed, .scene = kSandboxScene};
}

Save StartingWithNoGems() {
  return Save{}.With([] {
    ConnectDB::LoadDataGame();
    if (Prefs::HasKey("kill-test")) return;
    Wallet().Gems = 0;
    Prefs::SetInt("kill-test", 1);
  });
}

/// Buys gem pack 1 again and again, answered at random, until the store has charged enough.
void Shop(const std::filesystem::path& folder, uint64_t seed) {
  // A phone's disk: the grant may take a few frames to be saved.
  Prefs::DelayWrites(std::chrono::milliseconds{40});
  Game game{StartingWithNoGems(), At(folder, seed)};
  std::mt19937 random{static_cast<unsigned>(seed)};
  int charged = static_cast<int>(Ledger(folder)["charged"].Size());
  int granted = Wallet().CountPurchase, framesSinceGrant = 0;
  // Most kills come from outside, at any moment; these fall in the frames just after a grant,
  // while its save may still be on its way to the disk.
  const auto frame = [&] {
    game.Frame();
    framesSinceGrant =
        std::exchange(granted, Wallet().CountPurchase) != granted ? 0 : framesSinceGrant + 1;
    if (framesSinceGrant < 2 && random() % 6 == 0) raise(SIGKILL);
  };
  while (charged < kPurchases) {
    frame();
    const std::string id = GameConstan::IAP_GEM_PACK1.Get();
    if (!GameSetting::isLoadIAPDone || IAPControler::instance()->IsBuying(id)) continue;
    const Answer answers[] = {{Answer::Buy},
                              {Answer::Buy},
                              {Answer::Late, 0.3f},
                              {Answer::Pending},
                              {Answer::FailThenPay, 0.2f}};
    TestStore::TheScript().answers = {answers[random() % std::size(answers)]};
    IAPControler::instance()->BuyProductID(
        id, [] { StorePacks::GrantAndShow(StorePacks::GemPack(1)); });
    ++charged;
    // A player's pace, so that the kills fall between purchases as well as inside them.
    std::this_thread::sleep_for(std::chrono::milliseconds{random() % 30});
  }
  for (;;) frame();  // Until killed, delivering and confirming what came late.
}

/// Starts the game once more, lets it take every payment still owed, and writes down the result.
void Settle(const std::filesystem::path& folder) {
  {
    Game game{StartingWithNoGems(), At(folder, 1)};
    const auto deadline = Clock::now() + std::chrono::seconds{20};
    while (Ledger(folder)["unconfirmed"].Size() > 0 && Clock::now() < deadline) game.Frame();
    game.Wait(1);
    const Json result = Json::Object{{"gems", GameConstan::GetGem()},
                                     {"count", static_cast<int>(Wallet().CountPurchase)},
                                     {"problems", static_cast<int>(Problems::All().size())}};
    Files::Write(folder / "result.json", result.Dump());
    Problems::Clear();
  }
}

TEST(PurchaseKill, EveryPaymentIsGrantedOnceHoweverOftenTheGameIsKilled) {
  Files::TemporaryFolder folder;
  std::mt19937 random{17};
  int kills = 0;
  while (Ledger(folder.Path())["charged"].Size() < kPurchases) {
    const pid_t child = InChild([&] { Shop(folder.Path(), random()); });
    std::this_thread::sleep_for(std::chrono::milliseconds{20 + random() % 400});
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ++kills;
    ASSERT_LT(kills, 2000) << "the game never got far enough to buy";
  }
  const pid_t settler = InChild([&] { Settle(folder.Path()); });
  int status = 0;
  waitpid(settler, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));

  const Json ledger = Ledger(folder.Path());
  const Json result = Json::Parse(*Files::Read(folder / "result.json"));
  const int charged = static_cast<int>(ledger["charged"].Size());
  EXPECT_EQ(ledger["unconfirmed"].Size(), 0u);
  EXPECT_EQ(result["gems"].AsInt(), charged * kGemsOfPackOne) << "after " << kills << " kills";
  EXPECT_EQ(result["count"].AsInt(), charged);
  EXPECT_EQ(result["problems"].AsInt(), 0);
  RecordProperty("kills", kills);
  RecordProperty("purchases", charged);
  std::cout << charged << " purchases, the game killed " << kills << " times\n";
}

}  // namespace
}  // namespace game
