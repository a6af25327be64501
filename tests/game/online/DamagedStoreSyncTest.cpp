#include <fmt/format.h>

#include <filesystem>
#include <functional>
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
    Game game{save,
              {.launch = {.dataFolder = data.Path()}, .scene = kSandboxScene, .device = device}};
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
    coins = Data().GetWorldmapCoins(1);
  }

  /// The save as the first play left it, with one member damaged in both files.
  void Damage(const std::string& saved, const char* store, const char* member) {
    Files::Write(data / "save.db", saved);
    const std::string text = std::get<std::string>(
        engine::SaveDatabase{data / "save.db", engine::SaveDatabase::IfBlank::Damaged}.ReadAll().at(
            store));
    for (const char* file : {"save.db", "save.good.db"}) {
      engine::SaveDatabase{data / file, engine::SaveDatabase::IfBlank::Damaged}.Write(
          {{store, Damaged(text, member)}});
    }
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
  std::string device{tools::Driver::kDeviceId};
  int user = 0, unlocked = 0, keys = 0, gems = 0, coins = 0;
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
    Damage(saved, damage.store, damage.member);
    Play({});
    EXPECT_EQ(unlocked, 13);
    EXPECT_EQ(keys, 12);
    EXPECT_EQ(gems, 120);
    EXPECT_EQ(Kept("world1_i"), world);
    EXPECT_EQ(Kept("cr_i"), currency);
  }
}

// What she made on top of a member that did not read, before the server's copy came, is made
// again on the server's value: a pack's gems, a level's coins, and the level it opened.
TEST_P(DamagedStoreSync, WhatSheDidOnADamagedMemberIsMadeAgainOnTheServersValue) {
  struct Case {
    const char* store;
    const char* member;  ///< None: the whole store does not read.
    std::function<void()> made;
    int unlocked, gems, coinsGained;
  };
  const Case kCases[] = {
      {"cr_i", "pg", [] { Data().GetDataCurrency().Gems += 20; }, 13, 140, 0},
      {"world1_i", "map_coin", [] { Data().AddWorldmapCoins(1, 75); }, 13, 120, 75},
      {"world1_i", "unlock", [] { Data().GetDataWorld(1).UnlockState = 14; }, 14, 120, 0},
      {"world1_i", nullptr, [] { Data().AddWorldmapCoins(1, 75); }, 13, 120, 75},
  };
  server.emplace(Where());
  database = Open();
  for (const Case& damage : kCases) {
    SCOPED_TRACE(std::string{damage.store} + " " + (damage.member ? damage.member : "whole"));
    // A device of its own for each, and so an account of its own: the same device with its files
    // gone would take back the account it is bound to.
    for (const auto& entry : std::filesystem::directory_iterator{data.Path()}) {
      std::filesystem::remove_all(entry.path());
    }
    device = fmt::format("damaged-{}-{}", damage.store, damage.member ? damage.member : "whole");
    Play(Progress());
    ASSERT_EQ(unlocked, 13);
    const int coinsBefore = coins;
    Damage(*Files::Read(data / "save.db"), damage.store, damage.member);
    Play(Save{}.With(damage.made));
    EXPECT_EQ(unlocked, damage.unlocked);
    EXPECT_EQ(gems, damage.gems);
    EXPECT_EQ(coins, coinsBefore + damage.coinsGained);
    EXPECT_EQ(Kept("world1_i").at("unlock"), std::to_string(damage.unlocked));
    EXPECT_EQ(Kept("world1_i").at("map_coin"), std::to_string(coins));
    EXPECT_EQ(Kept("cr_i").at("pg"), std::to_string(damage.gems));
  }
}

INSTANTIATE_TEST_SUITE_P(Both, DamagedStoreSync, test::kBothDatabases);

}  // namespace
}  // namespace game
