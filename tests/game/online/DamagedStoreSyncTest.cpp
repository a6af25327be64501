#include <map>

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/Settings.h"
#include "game/core/CoreSignals.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/online/UserDataLogin.h"
#include "server/store/Database.h"
#include "tests/support/game/Game.h"
#include "tests/support/server/Databases.h"
#include "tests/support/server/ServerProcess.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;

DataManager& Data() { return DataManager::GetInstance(); }

/// A device that is always on line.
struct Line : Object, Connectivity {
  bool HasInternet() const override { return true; }
};

/// A player at level 13 of the first world, with gems.
Save Progress() {
  return Save{}.AtLevel(13).With([] { Data().GetDataCurrency().Gems = 120; });
}

/// The store's text with the member holding a text where its number should be, or cut short
/// when no member is named.
std::string Damaged(const std::string& text, const char* member) {
  if (!member) return text.substr(0, text.size() / 2);
  Json store = Json::Parse(text);
  store.Set(member, "x");
  return store.Dump();
}

class DamagedStoreSync : public test::EachDatabase {
 protected:
  /// Plays until the server holds all that the device has.
  void Play(const Save& save) {
    Game game{save, {.launch = {.dataFolder = data.Path()}, .scene = kSandboxScene}};
    Settings::Override("ApiUrl", server->Url());
    Signals().connectivity = {&line, line.Lifetime()};
    Node::Create("login", Scenes::Find("Canvas")).Add<UserDataLogin>();
    EXPECT_TRUE(game.WaitFor(
        [] {
          return Login::SyncUserId() != 0 && !DataSyncUtils::HasUnread() &&
                 !DataSyncUtils::HasUnpushed() && Login::SyncAllDatas == 0;
        },
        60));
    game.Wait(4);
    user = Login::SyncUserId();
    unlocked = Data().GetWorldmapLevels(1);
    keys = Data().GetWorldMapKeys(1);
    gems = Data().GetDataCurrency().Gems;
  }

  /// The server's copy of one store of the player's, member by member, in no order.
  std::map<std::string, std::string> Kept(const std::string& store) {
    const auto row = database->Read<std::optional<server::Row>>([&](server::Session& session) {
      return session.One("SELECT body FROM saves WHERE user_id = $1 AND store = $2",
                         {int64_t{user}, store});
    });
    std::map<std::string, std::string> members;
    if (!row) return members;
    const Json body = Json::Parse(row->Text(0));
    for (const auto& [name, value] : body.AsObject()) {
      members.emplace(name, value.Dump());
    }
    return members;
  }

  void TearDown() override {
    Settings::Override("ApiUrl", "");
    EachDatabase::TearDown();
  }

  const Files::TemporaryFolder data;
  std::optional<test::ServerProcess> server;
  std::unique_ptr<server::Database> database;
  Line line;
  int user = 0, unlocked = 0, keys = 0, gems = 0;
};

TEST_P(DamagedStoreSync, ADeviceTakesTheServersCopyOfWhatItCouldNotReadAndPushesNothingOverIt) {
  struct Case {
    const char* store;
    const char* member;  ///< None: the whole store does not read.
  };
  const Case kCases[] = {{"world1_i", nullptr}, {"world1_i", "unlock"}, {"cr_i", "pg"}};
  server.emplace(Where());
  database = Open();
  Play(Progress());
  ASSERT_NE(user, 0);
  ASSERT_EQ(unlocked, 13);
  const auto saved = *Files::Read(data / "save.db");
  const auto world = Kept("world1_i"), currency = Kept("cr_i");
  ASSERT_EQ(world.at("unlock"), "13");

  for (const Case& damage : kCases) {
    SCOPED_TRACE(std::string{damage.store} + " " + (damage.member ? damage.member : "whole"));
    Files::Write(data / "save.db", saved);
    const std::string text = std::get<std::string>(
        engine::SaveDatabase{data / "save.db", engine::SaveDatabase::IfBlank::Damaged}.ReadAll().at(
            damage.store));
    for (const char* file : {"save.db", "save.good.db"}) {
      engine::SaveDatabase{data / file, engine::SaveDatabase::IfBlank::Damaged}.Write(
          {{damage.store, Damaged(text, damage.member)}});
    }
    Play({});
    EXPECT_EQ(unlocked, 13);
    EXPECT_EQ(keys, 12);
    EXPECT_EQ(gems, 120);
    EXPECT_EQ(Kept("world1_i"), world);
    EXPECT_EQ(Kept("cr_i"), currency);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, DamagedStoreSync, test::kBothDatabases);

}  // namespace
}  // namespace game
