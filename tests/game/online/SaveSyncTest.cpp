#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreSignals.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/FacebookManager.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;

APIServerManager& Client() { return *APIServerManager::Instance(); }
DataModel& Model() { return DataManager::GetDataModel(); }

/// A device that a test takes on and off line, as the game's connectivity monitor sees it.
struct Line : Object, Connectivity {
  bool HasInternet() const override { return online; }
  bool online = true;
};

/// A player on the game's own server, whose save the test reads back from the server.
class ServerCopy : public testing::Test {
 protected:
  ServerCopy() {
    Signals().connectivity = {&line, line.Lifetime()};
    SocialPlatformManager::Instance();
    Client().DoLogin();
    EXPECT_TRUE(game.WaitFor([] { return Login::SyncUserId() != 0; }, 30));
    Settle();
  }

  /// Until the server holds everything that the device has.
  void Settle() {
    EXPECT_TRUE(game.WaitFor([] { return !DataSyncUtils::HasUnpushed(); }, 60));
  }

  /// One store as the server would give it to this device: the save of its login.
  Json Kept(std::string_view store) {
    std::string data;
    Account::APILoginByDevice([&](const Account::Reply& reply) { data = reply.data; });
    EXPECT_TRUE(game.WaitFor([&] { return !data.empty(); }, 30));
    const Json all =
        Json::TryParse(Json::TryParse(data).value_or(Json{})["all_data"].Text()).value_or(Json{});
    return all.Has(store) ? Json::TryParse(all[store].AsString()).value_or(Json{}) : Json{};
  }

  Line line;
  Game game = Game::Sandbox();
};

TEST_F(ServerCopy, ProgressMadeOfflineInARecordStoreReachesTheServerWhenTheLineIsBack) {
  DataAchievement& achievements = Model().achievement;
  achievements.AddScoreAchiment(17, 240);
  game.Wait(4);
  Settle();
  EXPECT_EQ(Kept("achi")["17"].Dump(), "[17,240,0]");

  line.online = false;
  achievements.AddScoreAchiment(17, 240);
  achievements.SetLevelDoneAchiment(3, 2);
  game.Wait(10);
  line.online = true;
  game.Wait(4);
  Settle();
  const Json kept = Kept("achi");
  EXPECT_EQ(kept["17"].Dump(), "[17,480,0]");
  EXPECT_EQ(kept["3"].Dump(), "[3,0,2]");
}

}  // namespace
}  // namespace game
