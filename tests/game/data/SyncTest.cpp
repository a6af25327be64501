#include <fmt/format.h>

#include <functional>

#include "engine/storage/Settings.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/data/MailGiftGrant.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "tests/game/data/DataTest.h"

namespace game {
namespace {

using namespace DataSyncUtils;
using testing::ElementsAre;

using Sync = DataTest;

std::map<std::string, Prefs::Value> WholeSave() {
  std::map<std::string, Prefs::Value> save;
  for (const std::string& key : Prefs::Keys()) save[key] = *Prefs::Get(key);
  return save;
}

TEST_F(Sync, TheLitePushHoldsEachKeysLastChangeOnly) {
  Currency().Gems = 5;
  Currency().Gems = 7;
  Currency().SetString("gone", "x");
  Currency().Delete("gone");
  Model().common.SetFloat("back", 1);
  Model().common.Delete("back");
  Model().common.SetFloat("back", 0.5f);
  Data().SetItemUpgradeData(1, 2, 3);

  EXPECT_EQ(ToJsonLite(), R"({"cr_i":"{\"ch\":{\"pg\":7}}",)"
                          R"("cr_s":"{\"ch\":{},\"del\":[\"gone\"]}",)"
                          R"("common_f":"{\"ch\":{\"back\":0.5},\"del\":[]}",)"
                          R"("upgr_res1":"{\"ch\":{\"2\":[2,3,0,0]}}"})");
  ClearSyncDatas();
  EXPECT_EQ(ToJsonLite(), "{}");
}

/// A gem pack's grant, as the store's is, recorded with its payment.
void BuyPack(std::string_view transactionId) {
  NotePayment(transactionId, "gem01", [] {
    DataCurrency& wallet = DataManager::GetDataModel().currency;
    wallet.Gems += 20;
    wallet.CountPurchase = wallet.CountPurchase + 1;
    wallet.TotalPurchases = wallet.TotalPurchases + 0.99f;
    wallet.TypeUser = fmt::format("PUR_{}", static_cast<float>(wallet.TotalPurchases));
    wallet.NoAds = "ok";
  });
}

// Against the copy that the server acknowledged, what a start writes, and clocks, are no progress;
// a level, gems, an upgrade or a lite push that the server took are judged by what they hold.
TEST_F(Sync, ProgressOfItsOwnIsWhatDiffersFromTheAcknowledgedCopy) {
  struct Case {
    const char* what;
    std::function<void()> write;
    bool isProgress;
  };
  const Case kCases[] = {
      {"a start's clock", [] { Currency().TimeActiveGame = "2030/01/10 12:00:01"; }, false},
      {"a heart's timer", [] { Currency().TimeHeart = "2030/01/10 12:03:00"; }, false},
      {"a world never reached", [] { Data().GetDataWorld(3).UnlockState = 0; }, false},
      {"a tutorial not yet seen", [] { Data().SetTutorial("Tutorial11", 0); }, false},
      {"the key gate", [] { Data().GetDataWorld(1).SetInt("level_key_lock", 31); }, false},
      {"gems put back", [] { Currency().Gems = Currency().Gems + 5 - 5; }, false},
      // A starting count that no read had stored yet is what the copy that lacks it holds.
      {"a starting boost used", [] { Currency().AddBooster(BoostOfNumber(9), -1); }, true},
      {"the starting boosts read",
       [] {
         for (const int number : {7, 8}) Currency().GetBooster(BoostOfNumber(number));
       },
       false},
      {"a level won", [] { Data().GetDataWorld(1).UnlockState = 5; }, true},
      {"gems", [] { Currency().Gems += 5; }, true},
      {"an upgrade", [] { Data().SetItemUpgradeData(1, 2, 3); }, true},
      // The ledger tells what a payment changed, so the other device is not asked for it.
      {"a pack bought alone", [] { BuyPack("T-1"); }, false},
      {"two packs",
       [] {
         BuyPack("T-2");
         BuyPack("T-3");
       },
       false},
      {"a pack's gems spent",
       [] {
         BuyPack("T-4");
         Currency().Gems -= 5;
       },
       true},
  };
  DataLoginUtils::SetSyncUserId(7);
  Currency().Gems = 40;
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  ClearSyncDatas();
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    EXPECT_FALSE(HasProgressOfItsOwn());
    each.write();
    EXPECT_EQ(HasProgressOfItsOwn(), each.isProgress);
    // Once the server takes the lite push, it is the server's too.
    TakeAcknowledged(AcknowledgedAfter(ToJsonLite(), false));
    ClearSyncDatas();
    EXPECT_FALSE(HasProgressOfItsOwn());
  }
  // Of another account, this device cannot tell: it goes by what was written.
  DataLoginUtils::SetSyncUserId(8);
  EXPECT_EQ(HasProgressOfItsOwn(), HasUnpushed());
}

// A grant that only reads the boosts given at the start stores their counts: that is no part of
// what the payment gave, and the other device, granting it by its effect, would give them twice.
TEST_F(Sync, APaymentsEffectIsMeasuredFromTheDefaultsThatItsGrantStored) {
  NotePayment("T-9", "combo01", [] {
    Currency().TotalBoost();
    Currency().AddBooster(BoostOfNumber(8), 2);
    Currency().Gems += 20;
  });
  EXPECT_EQ(LocalLedger()["T-9"]["effect"]["cr_i"],
            Json::Parse(R"({"boost8": {"add": 2}, "pg": {"add": 20}})"));
}

// The server's save is judged by its own ledger: what the other device paid for is not the
// progress of that device.
TEST_F(Sync, TheServersSaveMadeNoProgressByAPaymentAlone) {
  DataLoginUtils::SetSyncUserId(7);
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  BuyPack("T-1");
  const std::string paid = WholeSaveStores().Dump();
  Data().GetDataWorld(1).UnlockState = 5;
  const std::string won = WholeSaveStores().Dump();
  Prefs::DeleteKey(kLedgerKey);  // This device never heard of the payment.
  EXPECT_FALSE(ServerMadeProgress(paid, 7));
  EXPECT_TRUE(ServerMadeProgress(won, 7));
}

// The ledger goes whole in one store, which the server takes only up to a size: the oldest
// payments are folded into a count, the newest keep their ids and what they changed.
TEST_F(Sync, OnlyTheNewestPaymentsKeepTheirEntries) {
  DataLoginUtils::SetSyncUserId(7);
  for (int n = 1; n <= 40; ++n) BuyPack(fmt::format("T-{}", n));
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  BuyPack("T-41");
  EXPECT_FALSE(HasProgressOfItsOwn());
  const Json ledger = LocalLedger();
  EXPECT_EQ(ledger.Size(), 33u);  // The newest 32, and the fold of the others.
  EXPECT_EQ(FoldedCount(ledger), 9u);
  EXPECT_EQ(std::ranges::count_if(ledger.AsObject(),
                                  [](const auto& entry) { return entry.second.Has("effect"); }),
            32);
  EXPECT_FALSE(ledger.Has("T-9"));
  EXPECT_TRUE(ledger["T-10"].Has("effect"));
  // Whatever she buys, it stays that size.
  for (int n = 42; n <= 300; ++n) BuyPack(fmt::format("T-{}", n));
  EXPECT_EQ(LocalLedger().Size(), 33u);
  EXPECT_EQ(FoldedCount(LocalLedger()), 268u);
  EXPECT_LT(Prefs::GetString(kLedgerKey).size(), 8000u);
}

/// The lacked payments as {id, product}; a folded one has no id.
std::vector<std::pair<std::string, std::string>> Lacked(const Json& kept, const Json& other,
                                                        const Json& acknowledged) {
  std::vector<std::pair<std::string, std::string>> lacked;
  for (const LackedPayment& payment : LackedPayments(kept, other, acknowledged)) {
    if (!payment.product.empty()) lacked.emplace_back(payment.id, payment.product);
  }
  return lacked;
}

// A fold counts the products of a line of payments up to a number: against what the other side
// holds of the line, whole or folded, it still tells which payments that side lacks.
TEST(Ledger, AFoldTellsThePaymentsThatTheOtherSideLacks) {
  struct Case {
    const char* what;
    const char *kept, *other, *acknowledged;
    std::vector<std::pair<std::string, std::string>> lacked;
  };
  constexpr char kFiveFolded[] = R"({"~":{"a":{"n":5,"p":{"gem01":3,"gem02":2}}}})";
  const Case kCases[] = {
      {"folded further on the other side",
       R"({"~":{"a":{"n":3,"p":{"gem01":2,"gem02":1}}}})",
       kFiveFolded,
       "",
       {{"", "gem01"}, {"", "gem02"}}},
      {"one of them held whole here",
       R"({"~":{"a":{"n":3,"p":{"gem01":2,"gem02":1}}},"T-4":{"product":"gem02","o":"a","n":4}})",
       kFiveFolded,
       "",
       {{"", "gem01"}}},
      {"none of it here",
       "{}",
       kFiveFolded,
       "",
       {{"", "gem01"}, {"", "gem01"}, {"", "gem01"}, {"", "gem02"}, {"", "gem02"}}},
      {"all of it acknowledged", "{}", kFiveFolded, kFiveFolded, {}},
      {"held whole there, folded here",
       kFiveFolded,
       R"({"T-4":{"product":"gem02","o":"a","n":4},"T-6":{"product":"gem01","o":"a","n":6}})",
       "",
       {{"T-6", "gem01"}}},
      {"another line", kFiveFolded, R"({"~":{"b":{"n":1,"p":{"gem03":1}}}})", "", {{"", "gem03"}}},
      {"an older save's ids beside",
       kFiveFolded,
       R"({"T-0":"gem01","T-9":{"product":"gem02"}})",
       R"({"T-0":"gem01"})",
       {{"T-9", "gem02"}}},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(Lacked(LedgerOf(each.kept), LedgerOf(each.other), LedgerOf(each.acknowledged)),
              each.lacked);
  }
}

// Taken on the kept save, the other's fold leaves nothing that it lacks, and nothing is granted
// twice.
TEST_F(Sync, AFoldTakenFromTheOtherSaveIsGrantedOnce) {
  Prefs::SetString(
      kLedgerKey, R"({"~":{"a":{"n":3,"p":{"gem01":3}}},"T-4":{"product":"gem01","o":"a","n":4}})");
  const Json other = LedgerOf(R"({"~":{"a":{"n":6,"p":{"gem01":6}}}})");
  int granted = 0;
  for (const LackedPayment& payment : LackedPayments(LocalLedger(), other, LedgerOf(""))) {
    NoteLackedPayment(payment, [&] { ++granted; });
  }
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(LocalLedger(), other);
  EXPECT_TRUE(LackedPayments(LocalLedger(), other, LedgerOf("")).empty());
}

// Each form that a save has kept its ledger in reads, by transaction id, and a payment is granted
// on the kept save only where its product is known.
TEST(Ledger, EveryFormReadsAndOnlyPaymentsWithAProductAreGrantedAgain) {
  struct Case {
    const char* other;
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, std::string>> lacked;
  };
  const Case kCases[] = {
      {"T-0,T-1,,T-2", {"T-0", "T-1", "T-2"}, {}},
      {R"({"T-0":"gem01","T-1":"gem02"})", {"T-0", "T-1"}, {{"T-1", "gem02"}}},
      {R"({"T-1":{"product":"gem02","effect":{"cr_i":{"pg":{"add":20}}}},"T-2":{"effect":{}},)"
       R"("T-3":5})",
       {"T-1", "T-2", "T-3"},
       {{"T-1", "gem02"}}},
  };
  const Json kept = LedgerOf(R"({"T-0":"gem01"})");
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.other);
    const Json other = LedgerOf(each.other);
    std::vector<std::string> ids;
    for (const auto& [id, entry] : other.AsObject()) ids.push_back(id);
    EXPECT_EQ(ids, each.ids);
    EXPECT_EQ(Lacked(kept, other, LedgerOf("")), each.lacked);
    EXPECT_TRUE(LackedPayments(kept, other, other).empty());
  }
}

// Folded, the claims of a line count together and sum their gifts by kind and world, so that
// however many different gifts she claims the fold stays one product: the difference of two folds
// is still a gift, granted as one, and an older save's fold of a product for each gift reads alike.
TEST(Ledger, FoldedClaimsAreOneGiftThatTheOtherSideLacksTheDifferenceOf) {
  struct Case {
    const char* what;
    const char *kept, *other;
    std::vector<std::pair<std::string, std::string>> lacked;
  };
  constexpr char kThreeFolded[] =
      R"({"~":{"a":{"n":3,"p":{"mail:":2,"gem01":1},"g":{"15:0":30,"14:1":300}}}})";
  const Case kCases[] = {
      {"none of it here",
       "{}",
       kThreeFolded,
       {{"", "gem01"},
        {"",
         R"(mail:[{"type":15,"quantity":30,"map_id":0},{"type":14,"quantity":300,"map_id":1}])"}}},
      {"a claim folded here already",
       R"({"~":{"a":{"n":1,"p":{"mail:":1},"g":{"15:0":10}}}})",
       kThreeFolded,
       {{"", "gem01"},
        {"",
         R"(mail:[{"type":15,"quantity":20,"map_id":0},{"type":14,"quantity":300,"map_id":1}])"}}},
      {"a claim held whole here",
       R"({"~":{"a":{"n":1,"p":{"gem01":1}}},)"
       R"("mail-7":{"product":"mail:[{\"type\":14,\"quantity\":300,\"map_id\":1}]","o":"a","n":2}})",
       kThreeFolded,
       {{"", R"(mail:[{"type":15,"quantity":30,"map_id":0}])"}}},
      {"an older save's fold, a product for each gift, against the same claims",
       kThreeFolded,
       R"({"~":{"a":{"n":3,"p":{"gem01":1,"mail:[{\"type\":15,\"quantity\":30}]":1,)"
       R"("mail:[{\"type\":14,\"quantity\":300,\"map_id\":1}]":1}}}})",
       {}},
      {"an older save's fold further on",
       kThreeFolded,
       R"({"~":{"a":{"n":4,"p":{"gem01":1,"mail:[{\"type\":15,\"quantity\":30}]":1,)"
       R"("mail:[{\"type\":14,\"quantity\":300,\"map_id\":1}]":1,)"
       R"("mail:[{\"type\":15,\"quantity\":5},{\"type\":3,\"quantity\":0}]":1}}}})",
       {{"", R"(mail:[{"type":15,"quantity":5,"map_id":0}])"}}},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(Lacked(LedgerOf(each.kept), LedgerOf(each.other), LedgerOf("")), each.lacked);
  }
}

// A thousand different gifts claimed on one save keep its ledger far under the server's cap on a
// store; a save that heard of none of them is granted all that they gave, once.
TEST_F(Sync, AThousandDifferentGiftsKeepTheLedgerSmallAndAreGrantedOnTheOtherSaveOnce) {
  constexpr int kGifts = 1000;
  const int gems = GameConstan::GetGem(), coins = GameConstan::GetCoin(true, 1);
  int gemsGiven = 0, coinsGiven = 0;
  for (int n = 0; n < kGifts; ++n) {
    const std::string product =
        fmt::format(R"(mail:[{{"type":15,"quantity":{}}},{{"type":14,"quantity":{},"map_id":1}}])",
                    10 + n, 100 + n);
    NotePayment(fmt::format("mail-{}", n), product, [&] { MailGiftGrant::GrantClaimed(product); });
    gemsGiven += 10 + n;
    coinsGiven += 100 + n;
  }
  ASSERT_EQ(GameConstan::GetGem(), gems + gemsGiven);
  RecordProperty("ledger_chars", std::to_string(Prefs::GetString(kLedgerKey).size()));
  EXPECT_LT(Prefs::GetString(kLedgerKey).size(), size_t{64 << 10} / 4);
  EXPECT_EQ(FoldedCount(LocalLedger()) + LocalLedger().Size() - 1, size_t{kGifts});

  const Json claimed = LocalLedger();
  Prefs::DeleteKey(kLedgerKey);
  Currency().Gems = gems;
  Data().GetDataWorld(1).Coins() = coins;
  for (const LackedPayment& payment : LackedPayments(LocalLedger(), claimed, LedgerOf(""))) {
    NoteLackedPayment(payment, [&] { MailGiftGrant::GrantClaimed(payment.product); });
  }
  EXPECT_EQ(GameConstan::GetGem(), gems + gemsGiven);
  EXPECT_EQ(GameConstan::GetCoin(true, 1), coins + coinsGiven);
  EXPECT_TRUE(LackedPayments(LocalLedger(), claimed, LedgerOf("")).empty());
}

// A byte changed in a ledger's map leaves no map, and no list of ids either: its fragments are no
// payments of hers.
TEST(Ledger, ADamagedMapIsNoListOfIds) {
  const std::string map = R"({"T-1":{"product":"gem01","o":"a","n":1},"T-2":"gem02"})";
  const auto damaged = [&](size_t at, char byte) {
    std::string text = map;
    text[at] = byte;
    return text;
  };
  for (const std::string& text : {damaged(0, '#'), damaged(9, '\0'), damaged(1, 'x'),
                                  damaged(map.size() - 1, ','), map.substr(0, map.size() - 1)}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LedgerReads(text));
    EXPECT_EQ(LedgerOf(text).Size(), 0u);
  }
  EXPECT_TRUE(LedgerReads("GPA.3372-4417-0821-00001,1000000123456789"));
  EXPECT_TRUE(LedgerReads(""));
}

// What did not read is a hole: set aside, never pushed as it stands, and filled from what the
// server was last heard to hold, with the payments made since kept.
TEST_F(Sync, ADamagedLedgerIsFilledFromTheServersCopyWithWhatCameSince) {
  DataLoginUtils::SetSyncUserId(7);
  BuyPack("T-1");
  const std::string server = WholeSaveStores().Dump();
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  const std::string text = Prefs::GetString(kLedgerKey);
  Prefs::SetString(kLedgerKey, "#" + text.substr(1));
  CheckLedger();
  EXPECT_TRUE(HasUnread());
  EXPECT_FALSE(Prefs::HasKey(kLedgerKey));
  EXPECT_EQ(Prefs::GetString(std::string{kLedgerKey} + ".unreadable"), "#" + text.substr(1));
  BuyPack("T-2");
  EXPECT_TRUE(TakeUnreadFromServer(server, 7));
  EXPECT_FALSE(HasUnread());
  const Json ledger = LocalLedger();
  std::vector<std::string> ids;
  for (const auto& [id, entry] : ledger.AsObject()) ids.push_back(id);
  EXPECT_THAT(ids, ElementsAre("T-1", "T-2"));
}

TEST_F(Sync, WhatBelongsToTheDeviceIsNeverLogged) {
  Model().common.SetString("Rate", "yes");
  Model().social.teamName = "Bakers";
  DataManagerBase{"daily_task"}.SetInt("done", 1);
  EXPECT_FALSE(IsNeedSync());
}

TEST_F(Sync, TheFullPushHoldsEveryCategoryWhole) {
  Currency().Gems = 7;
  Data().SetItemUpgradeData(7, 2, 3);
  Data().SetLevelStage(2, 1, 1);

  const std::string push = DataSyncUtils::ToJson();
  EXPECT_EQ(Json::Parse(push).Size(), 75u);
  EXPECT_EQ(GetAllDatasCategory().size(), 75u);
  EXPECT_THAT(push, testing::StartsWith(R"({"common_i":{"ch":"{}"},"common_s":{"ch":"{}"},)"
                                        R"("common_f":{"ch":"{}"},"achi_i":{"ch":"{}"},)"));
  EXPECT_THAT(push, testing::HasSubstr(R"("cr_i":{"ch":"{\"pg\":7}"})"));
  EXPECT_THAT(push, testing::HasSubstr(R"("res7_f":{"ch":"{}"},"res7_s":{"ch":"{}"},)"
                                       R"("upgr_res7":{"ch":"{\"2\":[2,3,0,0]}"},"world1_i")"));
  EXPECT_THAT(push,
              testing::EndsWith(R"("lvlstg_world2_i":{"ch":"{\"1\":1}"},)"
                                R"("lvlstg_world2_f":{"ch":"{}"},)"
                                R"("lvlstg_world2_s":{"ch":"{}"},"IAP_TRANSACTIONS":{"ch":"{}"},)"
                                R"("achi":{"ch":"{}"}})"));
}

// Offline, only a full push can follow, so a store that it leaves out never reaches the server.
TEST_F(Sync, TheFullPushCarriesTheAchievementRecords) {
  Model().achievement.SetScoreAchiment(9, 5);
  Model().achievement.SetLevelDoneAchiment(9, 1);
  EXPECT_THAT(DataSyncUtils::ToJson(), testing::EndsWith(R"("achi":{"ch":"{\"9\":[9,5,1]}"}})"));
}

TEST_F(Sync, APullReplacesTheProgressAndKeepsTheLogin) {
  DataWorldmap& world = Data().GetDataWorld(1);
  world.UnlockState = 3;
  Data().SetLevelStage(1, 1, 2);
  Data().SetItemUpgradeData(1, 9, 3);
  Prefs::SetInt("PlayerHeart", 2);
  Prefs::SetInt("SyncUserId", 44);
  Prefs::SetString("invited_by_refcode", "PLUM");

  ASSERT_TRUE(SaveData(R"({
      "cr_i": "{\"pg\":50}", "world1_i": {"unlock": 31}, "empty": "", "": "x",
      "upgr_res1": "{\"1\":[1,2,0,0],\"2\":{\"id\":2,\"lvl\":3},\"3\":[3,2],\"4\":[\"1\",3,0,1]}",
      "upgr_res2": "{\"1\":[1,\"two\",0,0]}",
      "achi": "{\"9\":[9,5,1]}", "achi_i": "{}", "achi_s": "{\"name\":[1,2,3]}",
      "dataName3.0.2": "../.profile", "PATH_DATABASE3.0.2": "/etc"})"));

  // The mark of changes not yet pushed belongs to the device, like the login.
  EXPECT_THAT(Prefs::Keys(), ElementsAre("SyncUnpushed", "SyncUserId", "achi", "achi_i", "common_s",
                                         "cr_i", "invited_by_refcode", "upgr_res1", "world1_i"));
  EXPECT_EQ(Prefs::GetString("upgr_res1"), R"({"1":{"id":1,"lvl":3,"eff":0,"effgp":1},)"
                                           R"("2":{"id":2,"lvl":3,"eff":0,"effgp":0}})");
  EXPECT_EQ(Prefs::GetString("common_s"), R"({"invited_by":"PLUM"})");
  EXPECT_EQ(DataLoginUtils::SyncUserId(), 44);
  EXPECT_EQ(Currency().Gems, 50);
  EXPECT_EQ(world.UnlockState, 31);
  EXPECT_EQ(Data().GetLevelStage(1, 1), 0);
  EXPECT_EQ(Data().GetItemUpgradeData(1, 9), 1);
  EXPECT_EQ(Model().achievement.GetLevelDoneAchiment(9), 1);
}

TEST_F(Sync, AnUnusablePullChangesNothing) {
  Currency().Gems = 9;
  const auto before = WholeSave();
  for (const char* text :
       {"", "null", "[1]", R"({"cr_i":"{}")", R"({"cr_i":"{}","achi":{}})", R"({"upgr_res1":7})"}) {
    EXPECT_FALSE(SaveData(text)) << text;
    EXPECT_EQ(WholeSave(), before) << text;
  }
}

TEST_F(Sync, SummarisingTheServersSaveLeavesTheLocalOneAlone) {
  Currency().Gems = 9;
  Currency().NewUser = 1;
  const auto before = WholeSave();
  const Json reply = Json::Object{{"other_info", R"({"device_name":"Tablet"})"},
                                  {"last_time_sync", "2030/01/10 12:00:00"}};

  const StorageData server =
      GetServerStorageData(R"({"cr_i":"{\"pg\":50,\"newUser\":0}","world1_i":"{\"unlock\":90}",)"
                           R"("world2_i":"{\"unlock\":4,\"map_coin\":70}"})",
                           reply);
  EXPECT_THAT(server, testing::FieldsAre("Tablet", "2030/01/10 12:00:00", 50, 4, 2, 70));
  EXPECT_THAT(GetServerStorageData("<html>"), testing::FieldsAre("", "", 0, 1, 1, 0));
  EXPECT_EQ(WholeSave(), before);

  GetServerStorageData(R"({"cr_i":"{\"pg\":50}"})");
  EXPECT_EQ(Currency().NewUser, 0);
}

TEST_F(Sync, TheLocalSummaryDescribesTheNewestWorld) {
  EXPECT_EQ(GetLocalStorageData().levelId, 1);
  Data().GetDataWorld(2).UnlockState = 6;
  Data().SetWorldmapCoins(2, 40);
  EXPECT_THAT(GetLocalStorageData(), testing::FieldsAre(testing::_, testing::_, 0, 6, 2, 40));
}

TEST_F(Sync, ADeviceWithoutAnIdGetsOneThatSurvivesAWipe) {
  Settings::Override("DeviceId", "Default");
  const std::string id = DataLoginUtils::GetUserName();
  EXPECT_THAT(id, testing::MatchesRegex("Linux[-0-9a-f]{36}"));
  DeleteAllKeyWithIgnore();
  EXPECT_EQ(DataLoginUtils::GetDeviceID(), id);

  DataLoginUtils::SyncLoginType = DataLoginUtils::kLoginByFacebook;
  Model().social.fbId = "1001";
  EXPECT_EQ(DataLoginUtils::GetUserName(), "1001");
}

TEST_F(Sync, ALoginDescribesTheDeviceAndTheBalances) {
  Settings::Override("DeviceName", "Mia🍩");
  Settings::Override("SystemLanguage", "French");
  DataLoginUtils::SetSyncLastTime("2030/01/10 12:00:00");
  Data().SetWorldmapCoins(2, 40);

  EXPECT_EQ(DataLoginUtils::BasicDataToJson(),
            R"({"pg":0,"last_time_sync":"2030/01/10 12:00:00","coin_map0":200,"coin_map1":40})");
  EXPECT_EQ(DataLoginUtils::ClientDataToJson(),
            R"({"language":"French","os":")" + platform::Device::OperatingSystem() +
                R"(","onesignal_token":"","onesignal_user_id":"","device_name":"Mia",)"
                R"("app_version":")" +
                platform::Device::AppVersion() +
                R"(","country":"United States","city":"","time_zone":"","offset":""})");
}

/// The save `save` with one member of one of its stores set to `value`.
std::string With(const std::string& save, const std::string& store, const std::string& member,
                 const Json& value) {
  Json stores = Json::Parse(save);
  Json map = Json::TryParse(stores[store].Text()).value_or(Json::Object{});
  if (!map.IsObject()) map = Json::Object{};
  map.Set(member, value);
  stores.Set(store, map.Dump());
  return stores.Dump();
}

std::string Counted(const std::string& save, const Json& clock) {
  return With(save, kClockStore, kClockMember, Json{clock.Dump()});
}

// A server that went back to a backup lacks what this device's clock had counted: her save is
// kept unless another device counted progress on the backup since, when she chooses. Without a
// copy, the saves are weighed against each other by what only rises, and balances do not count
// where that differs.
TEST_F(Sync, TheServersSaveIsWeighedByTheClocksWhenItWentBackAndByContentWithoutACopy) {
  DataLoginUtils::SetSyncUserId(7);
  DataWorldmap& world = Data().GetDataWorld(1);
  world.UnlockState = 4;
  Model().common.SetString(kClockMember, Json(Json::Object{{"bob", 3}}).Dump());
  const std::string backup = WholeSaveStores().Dump();
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  world.UnlockState = 6;
  StampProgress();
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  const std::string same = WholeSaveStores().Dump();
  const Json bobsWin = Json::Object{{"bob", 4}};
  Json both = LocalClock();
  both.Set("bob", 4);
  const std::string ahead = Counted(With(same, "world1_i", "unlock", 8), both);

  const struct {
    const char* what;
    std::string server;
    Keep keep;
  } kCases[] = {
      {"the backup", backup, Keep::kLocal},
      {"a purchase on the backup", With(backup, "cr_i", "pg", 500), Keep::kLocal},
      {"a win on the backup", Counted(With(backup, "world1_i", "unlock", 5), bobsWin), Keep::kAsk},
      {"as acknowledged", same, Keep::kLocal},
      {"a win after hers", ahead, Keep::kServer},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(Weigh(each.server, 7, Json{}), each.keep);
  }

  // Nothing on the clock lost, but fewer writes than last heard: kept all the same.
  TakeServerVersions(Json::Object{{"cr_i", 3}});
  EXPECT_EQ(Weigh(same, 7, Json::Object{{"cr_i", 2}}), Keep::kLocal);
  EXPECT_EQ(Weigh(same, 7, Json::Object{{"cr_i", 3}}), Keep::kLocal);

  Prefs::DeleteKey("SyncAcknowledged");
  EXPECT_EQ(Weigh(same, 7, Json{}), Keep::kServer);
  // An achievement's record travels as an array of counts: one higher on the server is its own.
  const Json record = Json::Array{Json{17}, Json{40}, Json{0}};
  EXPECT_EQ(Weigh(With(same, "achi", "17", record), 7, Json{}), Keep::kServer);
  Currency().Gems = 50;  // Where a level differs, what the other side spent tells nothing.
  EXPECT_EQ(Weigh(same, 7, Json{}), Keep::kLocal);
  EXPECT_EQ(Weigh(With(ahead, "cr_i", "pg", 0), 7, Json{}), Keep::kServer);
  EXPECT_EQ(Weigh(With(same, "world1_i", "unlock", 5), 7, Json{}), Keep::kLocal);
  world.UnlockState = 9;
  EXPECT_EQ(Weigh(With(ahead, "lvlstg_world1_i", "7", 3), 7, Json{}), Keep::kAsk);
}

// What a whole push over the server's copy would drop: another device's progress on the clock, a
// payment that this ledger lacks, a level further on. A copy that only lost writes holds none, nor
// one that counts this device's own pushes further than its save does.
TEST_F(Sync, AServersCopyHoldsBeyondThisSaveOnlyWhatAnotherDeviceMade) {
  DataLoginUtils::SetSyncUserId(7);
  DataWorldmap& world = Data().GetDataWorld(1);
  world.UnlockState = 4;
  const std::string backup = WholeSaveStores().Dump();
  world.UnlockState = 6;
  StampProgress();
  TakeAcknowledged(AcknowledgedAfter(ToJson(), true));
  const std::string same = WholeSaveStores().Dump();
  Json ownFurther = LocalClock();
  ownFurther.Set(OwnClockTag(), ownFurther[OwnClockTag()].AsInt64() + 1);
  Json bobsWin = LocalClock();
  bobsWin.Set("bob", 1);
  const Json payment = Json::Object{{"product", "com.brisklark.plumtoast.gem01"}};

  const struct {
    const char* what;
    std::string server;
    bool holdsBeyond;
  } kCases[] = {
      {"as acknowledged", same, false},
      {"a backup of before her win", backup, false},
      {"her own pushes counted further", Counted(same, ownFurther), false},
      {"another device's win on the clock", Counted(same, bobsWin), true},
      {"a payment that her ledger lacks", With(same, kLedgerKey, "TEST-000001", payment), true},
      {"a level further on, on no clock", With(same, "world1_i", "unlock", 7), true},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(ServerHoldsBeyond(each.server, 7), each.holdsBeyond);
  }
}

}  // namespace
}  // namespace game
