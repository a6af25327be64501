#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Progress.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PaidPeriod.h"
#include "game/data/sync/DataSyncUtils.h"
#include "tests/game/data/DataTest.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

DataManager& Data() { return DataManager::GetInstance(); }

constexpr double kNoStart = std::numeric_limits<int>::lowest();
constexpr double kNoEnd = std::numeric_limits<int>::max();

/// One member of a store that carries progress, and how the game reads it.
struct Member {
  const char* store;
  const char* name;
  std::function<double()> read;
  double byDefault;
  double lowest, highest;
  /// A field of the record stored under `name`, for the stores of records.
  const char* field = nullptr;
  bool isFloat = false;
};

const Member kMembers[] = {
    {"world1_i", "unlock", [] { return Data().GetWorldmapLevels(1); }, 1, 1, 90},
    {"world1_i", "total_keys", [] { return Data().GetWorldMapKeys(1); }, 0, 0, 90},
    {"cr_i", "pg", [] { return Data().GetDataCurrency().Gems.Get(); }, 0, 0, 999'999},
    {"cr_i", "total_stars", [] { return Data().GetDataCurrency().TotalStars.Get(); }, 0, 0, 630},
    {"cr_i", "boost1", [] { return Data().GetDataCurrency().GetBooster(BOOST_TYPE::BOOST1); }, 0, 0,
     99},
    {"cr_f", "total_purchase", [] { return Data().GetDataCurrency().TotalPurchases.Get(); }, 0, 0,
     std::numeric_limits<float>::max(), nullptr, true},
    {"world1_i", "map_coin", [] { return Data().GetWorldmapCoins(1); }, 200, -99'999'999,
     99'999'999},
    {"lvlstg_world1_i", "7", [] { return Data().GetLevelStage(1, 7); }, 0, 0, 3},
    {"tutorial_i", "Tutorial13", [] { return Data().GetTutorial("Tutorial13"); }, 0, kNoStart,
     kNoEnd},
    {"season_pass_1_i", "SSP_POINT",
     [] { return DataManager::GetDataModel().dataSeasonPass.SSP_POINT.Get(); }, 0, kNoStart,
     kNoEnd},
    {"upgr_res1", "4", [] { return Data().GetItemUpgradeData(1, 4); }, 1, kNoStart, kNoEnd, "lvl"},
    {"achi", "9", [] { return Data().GetDataAchievement().GetScoreAchiment(9); }, 0, kNoStart,
     kNoEnd, "score"},
};

/// What stands in a member's place, and the number that it comes near, if any.
struct Damage {
  const char* json;
  std::optional<double> near;
  bool isAFloat = false;  ///< What a store of floats holds as it stands.
};

const Damage kDamages[] = {
    {R"("x")", {}},     {"null", {}}, {"13.5", 13.5, true}, {R"("200")", 200}, {"1e300", 1e300},
    {"-1e300", -1e300}, {"[3]", {}},  {R"({"n":3})", {}},   {"true", {}},      {R"(" 7 ")", 7},
};

/// What the game should read of the member after the damage: a number that lies outside the
/// member's range is none that the player had.
double Expected(const Member& member, const Damage& damage) {
  if (!damage.near) return member.byDefault;
  const double near = member.isFloat ? *damage.near : std::trunc(*damage.near);
  return near < member.lowest || near > member.highest ? member.byDefault : near;
}

/// A player at level 13 of the first world, with something in every store of the table.
Save Progress() {
  return Save{}.AtLevel(13).With([] {
    DataCurrency& currency = Data().GetDataCurrency();
    currency.Gems = 120;
    currency.SetBooster(BOOST_TYPE::BOOST1, 2);
    currency.TotalPurchases = 4.99f;
    Data().SetItemUpgradeData(1, 4, 3);
    Data().SetItemUpgradeData(1, 2, 2);
    Data().GetDataAchievement().AddScoreAchiment(9, 40);
    Data().GetDataAchievement().AddScoreAchiment(17, 5);
    DataManager::GetDataModel().dataSeasonPass.SSP_POINT = 60;
  });
}

/// Damage as it comes: in the save and in its good copy alike, so that neither can help.
void Damaged(const std::filesystem::path& folder, const std::string& key, const std::string& text) {
  for (const char* file : {"save.db", "save.good.db"}) {
    engine::SaveDatabase{folder / file, engine::SaveDatabase::IfBlank::Damaged}.Write(
        {{key, text}});
  }
}

class DamagedStore : public testing::Test {
 protected:
  DamagedStore() { engine::Log::SetFile(folder / "log.txt"); }
  ~DamagedStore() override { engine::Log::SetFile({}); }

  Game::Options Offline() const {
    return {.launch = {.dataFolder = folder.Path()}, .offline = true};
  }

  static bool ReachesTheMap(Game& game) {
    return game.WaitFor([] { return Scenes::ActiveIndex() == GameConstan::id_map1; }, 10);
  }

  const Files::TemporaryFolder folder;
};

/// The store as the game would push it: what it holds in memory, records in compact form.
Json Pushed(const std::string& store) {
  return Json::Parse(Json::Parse(DataSyncUtils::ToJson())[store]["ch"].AsString());
}

/// A stored record in the compact form of a push: its fields in order.
Json Compact(const Json& record) {
  Json::Array fields;
  for (const auto& [name, value] : record.AsObject()) fields.push_back(value);
  return fields;
}

TEST_F(DamagedStore, OneMemberThatDoesNotReadTakesItsDefaultOrItsNearestValueAndTheRestStays) {
  {
    Game first{Progress(), Offline()};
    ASSERT_TRUE(ReachesTheMap(first));
  }
  const auto pristine = *Files::Read(folder / "save.db");
  const engine::PrefValues saved =
      engine::SaveDatabase{folder / "save.db", engine::SaveDatabase::IfBlank::Damaged}.ReadAll();
  for (const Member& member : kMembers) {
    const Json stored = Json::Parse(std::get<std::string>(saved.at(member.store)));
    ASSERT_TRUE(stored.Has(member.name)) << member.store << " " << member.name;
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string{member.store} + " " + member.name + " = " + damage.json);
      Files::Write(folder / "save.db", pristine);
      Json damaged = stored;
      if (member.field) {
        damaged.Ensure(member.name).Set(member.field, Json::Parse(damage.json));
      } else {
        damaged.Set(member.name, Json::Parse(damage.json));
      }
      Damaged(folder.Path(), member.store, damaged.Dump());

      Game game{{}, Offline()};
      ASSERT_TRUE(ReachesTheMap(game));
      EXPECT_DOUBLE_EQ(member.read(), Expected(member, damage));
      const Json pushed = Pushed(member.store);
      for (const auto& [name, value] : stored.AsObject()) {
        if (name == member.name) continue;
        EXPECT_EQ(pushed[name], member.field ? Compact(value) : value) << name;
      }
      const bool isNoDamage = member.isFloat && damage.isAFloat;
      EXPECT_EQ(DataSyncUtils::HasUnread(), !isNoDamage);
      if (isNoDamage) continue;
      EXPECT_EQ(Prefs::GetString(std::string{member.store} + ".unreadable"), damaged.Dump());
      EXPECT_THAT(Files::Read(folder / "log.txt").value_or(""),
                  testing::HasSubstr(fmt::format(R"(Of the saved values "{}", "{}" did not read)",
                                                 member.store, member.name)));
    }
  }
}

// Killed after a payment's grant reached the save but before its good copy caught up, and then a
// member that the grant changed does not read: the member comes from the older copy, and what the
// payments that the copy lacks changed of it is made again, since the ledger says they were
// granted.
TEST_F(DamagedStore, APaymentThatTheGoodCopyLacksIsKeptOnAMemberTakenFromIt) {
  {
    Game first{Progress(), Offline()};
    ASSERT_TRUE(ReachesTheMap(first));
  }
  const auto older = *Files::Read(folder / "save.good.db");
  int gems = 0;
  {
    Game game{{}, Offline()};
    ASSERT_TRUE(ReachesTheMap(game));
    DataSyncUtils::NotePayment("T-1", "com.brisklark.plumtoast.gem01",
                               [] { Data().GetDataCurrency().Gems += 20; });
    gems = Data().GetDataCurrency().Gems;
  }
  Files::Write(folder / "save.good.db", older);
  {
    engine::SaveDatabase save{folder / "save.db", engine::SaveDatabase::IfBlank::Damaged};
    std::string currency = std::get<std::string>(save.ReadAll().at("cr_i"));
    currency[0] = '"';
    save.Write({{"cr_i", currency}});
  }

  Game game{{}, Offline()};
  ASSERT_TRUE(ReachesTheMap(game));
  EXPECT_EQ(Data().GetDataCurrency().Gems.Get(), gems);
  EXPECT_TRUE(DataSyncUtils::IsInLedger("T-1"));
  EXPECT_THAT(Files::Read(folder / "log.txt").value_or(""),
              testing::HasSubstr("1 of their changes are made again"));
}

using ServersCopy = DataTest;

TEST_F(ServersCopy, TakesOnlyWhatReadsThereOfTheSameAccount) {
  struct Case {
    const char* name;
    const char* damaged;  ///< The device's world store.
    const char* server;   ///< The server's, in the save that its login gives.
    int account;          ///< That the server's save belongs to.
    int unlocked, keys;   ///< What the device then holds.
  };
  const Case kCases[] = {
      {"one member", R"({"unlock":"x","total_keys":4})", R"({"unlock":13,"total_keys":12})", 7, 13,
       4},
      {"one member, which the server cannot read either", R"({"unlock":"x","total_keys":4})",
       R"({"unlock":"y","total_keys":12})", 7, 0, 4},
      {"the whole store", R"({"unlock":)", R"({"unlock":13,"total_keys":12})", 7, 13, 12},
      {"the whole store, which the server cannot read either", R"({"unlock":)", R"({"unlock":)", 7,
       0, 0},
      {"another account's", R"({"unlock":"x","total_keys":4})", R"({"unlock":13})", 8, 0, 4},
      // A stand-in that nothing confirms goes no higher than the default.
      {"a stand-in that the server does not hold", R"({"unlock":"50.5","total_keys":4})",
       R"({"total_keys":12})", 7, 0, 4},
      {"a stand-in, and another account's", R"({"unlock":"50.5","total_keys":4})",
       R"({"unlock":13})", 8, 0, 4},
      {"a stand-in below the default", R"({"unlock":"0.5","total_keys":4})", R"({})", 7, 0, 4},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    StartAfresh();
    Prefs::SetInt("SyncUserId", 7);
    Prefs::SetString("world1_i", expected.damaged);
    Data().GetWorldMapKeys(1);  // The game reads it, with whatever stands in.
    ASSERT_TRUE(DataSyncUtils::HasUnread());
    const std::string save = Json{Json::Object{{"world1_i", expected.server}}}.Dump();
    DataSyncUtils::TakeUnreadFromServer(save, expected.account);
    EXPECT_FALSE(DataSyncUtils::HasUnread());
    EXPECT_EQ(Data().GetWorldmapLevels(1), expected.unlocked);
    EXPECT_EQ(Data().GetWorldMapKeys(1), expected.keys);
  }
}

TEST_F(ServersCopy, APaymentOnTheMembersTakenFromItIsRecordedAndNotGrantedAgain) {
  // The other device's pack of 240 gems, with what it changed of two stores, is on the server.
  const Json serversLedger =
      Json::Parse(R"({"B-1":{"product":"com.brisklark.plumtoast.gem03","o":"bbbbbbbb","n":1,)"
                  R"("effect":{"cr_i":{"pg":{"add":240}},"cr_s":{"NoAds":{"set":"ok"}}}}})");
  struct Case {
    const char* name;
    const char* store;                ///< The device's store that does not read.
    const char* damaged;              ///< What stands in it.
    std::vector<std::string> unread;  ///< Its members that did not read; none for all of it.
    int gems;                         ///< What the device then holds.
    bool recorded;  ///< Whether the pack is on its ledger, or is left to be granted whole.
  };
  const Case kCases[] = {
      {"the whole store of gems", "cr_i", R"({"pg":)", {}, 251, true},
      {"the gems alone", "cr_i", R"({"pg":"x","boost1":2})", {"pg"}, 251, true},
      {"a store that the pack did not change", "world1_i", R"({"unlock":)", {}, 11, false},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    StartAfresh();
    Prefs::SetInt("SyncUserId", 7);
    Prefs::SetString("cr_i", R"({"pg":11,"boost1":2})");
    Prefs::SetString("cr_s", R"({"NoAds":""})");
    Prefs::SetString(expected.store, expected.damaged);
    Data().GetWorldMapKeys(1);  // The game reads them, with whatever stands in.
    DataSyncUtils::NoteUnread(expected.store, expected.unread);
    const Json save = Json::Object{{"cr_i", R"({"pg":251,"boost1":2})"},
                                   {"cr_s", R"({"NoAds":"ok"})"},
                                   {"world1_i", R"({"unlock":13})"},
                                   {DataSyncUtils::kLedgerKey, serversLedger.Dump()}};
    DataSyncUtils::TakeUnreadFromServer(save.Dump(), 7);
    EXPECT_EQ(Data().GetDataCurrency().Gems.Get(), expected.gems);
    EXPECT_EQ(DataSyncUtils::IsInLedger("B-1"), expected.recorded);
    EXPECT_EQ(Json::Parse(Prefs::GetString("cr_s"))["NoAds"].Text(), expected.recorded ? "ok" : "");
    // What the weighing grants on the kept save: nothing twice.
    EXPECT_EQ(
        DataSyncUtils::LackedPayments(DataSyncUtils::LocalLedger(), serversLedger, Json::Object{})
            .size(),
        expected.recorded ? 0u : 1u);
  }
}

// A restored server lost this device's pack of 70 gems and 2 boosts, which its own ledger holds;
// then its store of gems stops reading and is taken from the server's copy. What the pack gave
// is made again on it, once: not for a payment that the server still holds, nor for one bought
// since the store stopped reading, which her own changes carry.
TEST_F(ServersCopy, APaymentTheServerLostIsMadeAgainOnTheMembersTakenFromIt) {
  const auto payForTheBundle = [](const char* id) {
    DataSyncUtils::NotePayment(id, "com.brisklark.plumtoast.bundle001", [] {
      auto& wallet = Data().GetDataCurrency();
      wallet.Gems += 70;
      wallet.SetBooster(BOOST_TYPE::BOOST1, wallet.GetBooster(BOOST_TYPE::BOOST1) + 2);
    });
  };
  struct Case {
    const char* name;
    const char* serversLedger;  ///< Null for a server's copy without one.
    bool paysSince;             ///< Whether a second bundle is bought once the store is a hole.
    int gems, boosts;
  };
  const Case kCases[] = {
      {"a server without a ledger", nullptr, false, 81, 2},
      {"a server whose ledger lacks it", R"({"B-1":{"product":"x","o":"bbbbbbbb","n":1}})", false,
       81, 2},
      {"a server that holds it", R"({"A-1":{"product":"com.brisklark.plumtoast.bundle001"}})",
       false, 11, 0},
      {"a second bundle since", nullptr, true, 151, 4},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    StartAfresh();
    Prefs::SetInt("SyncUserId", 7);
    Prefs::SetString("cr_i", R"({"pg":11,"boost1":0})");
    Data().GetWorldMapKeys(1);
    payForTheBundle("A-1");
    ASSERT_EQ(Data().GetDataCurrency().Gems.Get(), 81);
    DataSyncUtils::NoteUnread("cr_i", {});
    if (expected.paysSince) payForTheBundle("A-2");
    Json save = Json::Object{{"cr_i", R"({"pg":11,"boost1":0})"}};
    if (expected.serversLedger) save.Set(DataSyncUtils::kLedgerKey, expected.serversLedger);
    DataSyncUtils::TakeUnreadFromServer(save.Dump(), 7);
    EXPECT_EQ(Data().GetDataCurrency().Gems.Get(), expected.gems);
    EXPECT_EQ(Data().GetDataCurrency().GetBooster(BOOST_TYPE::BOOST1), expected.boosts);
  }
}

// With her store of gems a hole, she buys half an hour of endless hearts; the other device's
// purchase, on the server's copy, may still run. Filled from that copy, her half hour goes on the
// other's period where that ran when hers began, so that neither purchase's minutes are lost; a
// period of the server's that was over by then gives way to hers.
TEST_F(ServersCopy, EndlessHeartsBoughtOnAStoreThatDidNotReadAddToTheServersPeriod) {
  using engine::TimeSpan;
  // Whole seconds, as a period is kept.
  const auto now = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow().UnixSeconds());
  const PaidPeriod running{now - TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(120)},
      over{now - TimeSpan::FromMinutes(300), TimeSpan::FromMinutes(60)};
  struct Case {
    const char* name;
    std::optional<PaidPeriod> server;
    bool onTheServers;  ///< Whether hers goes on the server's period, or stands as it is.
  };
  const Case kCases[] = {
      {"the other's still running", running, true},
      {"the other's over", over, false},
      {"none on the server", std::nullopt, false},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    StartAfresh();
    Prefs::SetInt("SyncUserId", 7);
    Prefs::SetString("cr_s", R"({"NoAds":""})");
    Data().GetWorldMapKeys(1);
    DataSyncUtils::NoteUnread("cr_s", {});
    GameSetting::AddImmortalHeart(TimeSpan::FromMinutes(30));
    const auto hers = PaidPeriod::Read(Data().GetDataCurrency().InfiniteHearts.Get());
    ASSERT_TRUE(hers);
    Json servers = Json::Object{{"NoAds", ""}};
    if (expected.server) servers.Set("heart_infinity_period", expected.server->Text());
    const Json save = Json::Object{{"cr_s", servers.Dump()}};
    DataSyncUtils::TakeUnreadFromServer(save.Dump(), 7);
    const auto kept = PaidPeriod::Read(Data().GetDataCurrency().InfiniteHearts.Get());
    ASSERT_TRUE(kept);
    const PaidPeriod both{running.start, running.length + TimeSpan::FromMinutes(30)};
    EXPECT_EQ(*kept, expected.onTheServers ? both : *hers);
  }
}

// Ann's store of gems did not read, and she bought half an hour of endless hearts meanwhile; the
// server's copy holds Bob's pack of an hour and a half with its gems. His payment is recorded, not
// granted again, and what it gave of the period goes on hers: neither one's minutes are lost.
TEST_F(ServersCopy, AnotherDevicesEndlessHeartsGoOnHersWhenItsPaymentIsRecorded) {
  using engine::TimeSpan;
  const auto now = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow().UnixSeconds());
  const PaidPeriod bobs{now - TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(90)};
  // As the game records what his pack changed.
  Json effect = DataSyncUtils::EffectBetween(
      Json::Object{{"cr_s", R"({"heart_infinity_period":""})"}},
      Json::Object{{"cr_s", Json(Json::Object{{"heart_infinity_period", bobs.Text()}}).Dump()}});
  ASSERT_EQ(effect["cr_s"]["heart_infinity_period"]["lengthen"], Json(90 * 60));
  effect.Set("cr_i", Json::Object{{"pg", Json::Object{{"add", 500}}}});
  const Json serversLedger =
      Json::Object{{"B-1", Json::Object{{"product", "com.brisklark.plumtoast.gem05"},
                                        {"o", "bbbbbbbb"},
                                        {"n", 1},
                                        {"effect", effect}}}};

  StartAfresh();
  Prefs::SetInt("SyncUserId", 7);
  Prefs::SetString("cr_i", R"({"pg":11})");
  Prefs::SetString("cr_s", R"({"NoAds":""})");
  Data().GetWorldMapKeys(1);
  DataSyncUtils::NoteUnread("cr_i", {});
  GameSetting::AddImmortalHeart(TimeSpan::FromMinutes(30));
  const auto hers = PaidPeriod::Read(Data().GetDataCurrency().InfiniteHearts.Get());
  ASSERT_TRUE(hers);
  const Json save =
      Json::Object{{"cr_i", R"({"pg":511})"},
                   {"cr_s", Json(Json::Object{{"heart_infinity_period", bobs.Text()}}).Dump()},
                   {DataSyncUtils::kLedgerKey, serversLedger.Dump()}};
  DataSyncUtils::TakeUnreadFromServer(save.Dump(), 7);
  EXPECT_EQ(Data().GetDataCurrency().Gems.Get(), 511);
  EXPECT_TRUE(DataSyncUtils::IsInLedger("B-1"));
  const auto kept = PaidPeriod::Read(Data().GetDataCurrency().InfiniteHearts.Get());
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, (PaidPeriod{hers->start, hers->length + bobs.length}));
}

}  // namespace
}  // namespace game
