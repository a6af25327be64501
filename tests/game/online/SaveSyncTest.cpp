#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/CoreSignals.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/FacebookManager.h"
#include "game/online/UserDataLogin.h"
#include "server/store/Database.h"
#include "tests/support/game/Game.h"
#include "tests/support/server/Databases.h"
#include "tests/support/server/ServerProcess.h"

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

/// A player who played on the game's own server, as one does before joining friends: user id 1
/// there, the first stages won, and nothing left to push.
Save SyncedOnTheOwnServer(bool serverNoted) {
  Save save = Save{}.Pref("SyncUserId", 1).Pref("SyncLoginType", 0);
  if (serverNoted) save.Pref("SyncServer", "");
  return save.With([] {
    DataManager::GetInstance().SetLevelStage(1, 1, 3);
    DataManager::GetInstance().SetLevelStage(1, 2, 2);
    DataSyncUtils::ClearSyncDatas();
    DataSyncUtils::MarkPushed();
  });
}

/// The same player pointed at a shared server, on each database.
class AnotherServer : public test::EachDatabase {};

TEST_P(AnotherServer, TakesTheWholeSaveOfAPlayerWhoseIdCameFromTheGamesOwnServer) {
  struct Case {
    const char* name;
    bool serverNoted;
    const char* device;
  };
  // The first finds account 1 free on the shared server, and takes it; the others find it taken.
  const Case kCases[] = {
      {"a save from before the server was noted, account 1 free", false, "tablet-1"},
      {"a save from before the server was noted, account 1 taken", false, "tablet-2"},
      {"a save that notes the game's own server", true, "tablet-3"},
  };
  test::ServerProcess shared{Where()};
  const auto database = Open();
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    const Files::TemporaryFolder folder;
    Line line;
    Game game{SyncedOnTheOwnServer(expected.serverNoted),
              {.launch = {.dataFolder = folder.Path()},
               .scene = kSandboxScene,
               .device = expected.device}};
    Settings::Override("ApiUrl", shared.Url());  // Each game starts from the player's settings.
    Signals().connectivity = {&line, line.Lifetime()};
    Node::Create("login", Scenes::Find("Canvas")).Add<UserDataLogin>();
    game.WaitFor([] { return !DataSyncUtils::HasUnpushed() && Login::SyncAllDatas == 0; }, 60);
    game.Wait(4);

    const int user = Login::SyncUserId();

    const auto bound = database->Read<std::optional<server::Row>>([&](server::Session& session) {
      return session.One("SELECT user_id FROM devices WHERE device_id = $1",
                         {std::string{expected.device}});
    });
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->Int(0), user);
    const auto stages = database->Read<std::optional<server::Row>>([&](server::Session& session) {
      return session.One("SELECT body FROM saves WHERE user_id = $1 AND store = 'lvlstg_world1_i'",
                         {int64_t{user}});
    });
    ASSERT_TRUE(stages);
    EXPECT_EQ(Json::Parse(stages->Text(0)).Dump(), R"({"1":3,"2":2})");
  }
  Settings::Override("ApiUrl", "");
}

INSTANTIATE_TEST_SUITE_P(Both, AnotherServer, test::kBothDatabases);

}  // namespace
}  // namespace game
