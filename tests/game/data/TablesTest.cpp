/*
 * Checks what the game's table loaders leave in their globals when a downloaded table replaces the
 * shipped one, is broken, or holds numbers out of range. The usual path is to run a loader on the
 * shipped data and note a global, put table text in place with Download, run the loader again and
 * compare. Results travel through globals such as GOAL, Max_Cus and IDRestaurant rather than
 * return values, so a global set by one step is still there for the next. Several tests therefore
 * call StartAfresh before Download, and Download before the loader.
 */
#include <set>

#include "engine/assets/Resources.h"
#include "game/core/GameData.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tables.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"
#include "tests/game/data/DataTest.h"

namespace game {
namespace {

using namespace ConnectDB;
using namespace GameSetting;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;

using Tables = DataTest;

/// What a stage needs besides its guests and its goal.
constexpr char kPlayable[] = R"("Mode":0,"Type":1,"TimeWait":20,"TimeInit":3,"TimeCombo":4)";

// Runs the loaders without arguments from one list, then those that need a stage, world or
// restaurant, here number 1 throughout. The stage tables it reads are GamePlay11 and Cus_Order11,
// which is why the broken download test keeps just the names ending in 11.
void LoadEveryTable() {
  LoadDataGame();
  for (const auto load :
       {LoadBundle, GetWeekGiftShop, GetDailyGiftShop, LoadRewardLoginFB, LoadThanksUpdate,
        LoadSpinWheelReward, LoadDailyBonus, LoadCoutryLanguage, LoadInfoVersion, LoadVersionBundle,
        LoadInfoTestButton, LoadDataCreateTeam, LoadPriceFood, OnSetdataAchie}) {
    load();
  }
  LoadStaterKit(1);
  LoadRewardWorld(1);
  LoadFreeBoostAdsData(VideoPlace::FreeCoins);
  LoadIndexRankKey(1);
  LoadInfoGameplay("GamePlay11", 1, 1);
  LoadCusNum("Cus_Order11", 1);
  LoadUnlockFood(1);
}

/// A sample of what the tables give, one value or so from each of the main ones.
std::vector<int> Sample() {
  // The order of the values matters only in that two calls must agree on it, as the vectors are
  // compared whole. A value added here has to be above zero with the shipped tables, because the
  // baseline check demands that of each entry. Containers are represented by their size.
  return {GemsPackSales[8],
          PriceBoost[7],
          Rate_Num,
          MaxWatchAds,
          IAPAds_Gem,
          CoinADS,
          CoinCombo[8],
          GemFullStar,
          P_Gem[1],
          B1_Gem,
          CoinDaily[6],
          maxFreeSpin,
          GOAL,
          Max_Cus,
          UnlockFood[1],
          AdsHeartTime,
          _maxMember,
          SP_Res[2],
          PriceCup[6],
          GetGemRestConvert(7),
          GetPriceFood(4, 1),
          ConnectDB::DailyTaskRefresh.Numprice,
          int(ListAchivementObj.size()),
          int(lstTaskAllGroup.size()),
          int(SeasonPassData.size()),
          int(LastGiftSSPReward.size()),
          int(firstPurchaseDatas.size())};
}

TEST_F(Tables, ABrokenDownloadGivesWayToTheShippedTable) {
  LoadEveryTable();
  const std::vector<int> shipped = Sample();
  // A zero in the baseline would prove little, since a global that no loader had filled could
  // match it.
  EXPECT_THAT(shipped, testing::Each(testing::Gt(0)));
  ASSERT_THAT(Problems::All(), testing::IsEmpty());

  for (const std::filesystem::path file : Resources::List("tables")) {
    const std::string name = file.stem();
    // The stages of the other restaurants go through the same two loaders.
    const bool isStages = name.starts_with("GamePlay") || name.starts_with("Cus_Order");
    if (isStages && !name.ends_with("11")) continue;
    const std::string text = *Resources::Read(file.string());
    // Four ways to be broken: no text, text cut in the middle, valid JSON that is null, and valid
    // JSON of the wrong shape. The s suffix makes the literals std::string like the substr result,
    // which the braced list needs to have one element type.
    for (const std::string& broken : {""s, text.substr(0, text.size() / 2), "null"s, "[[7]]"s}) {
      StartAfresh();
      Download(name, broken);
      LoadEveryTable();
      ASSERT_EQ(Sample(), shipped) << name << " as " << broken;
      // A refused download must not add to Problems, the same list that has to stay empty when the
      // shipped rows are checked.
      ASSERT_THAT(Problems::All(), testing::IsEmpty()) << name;
    }
  }
}

TEST_F(Tables, TheGameStartsWhenEveryDownloadedTableHasNoRows) {
  for (const std::filesystem::path file : Resources::List("tables")) {
    // The empty table keeps the outer shape of the current one: text starting with a bracket
    // becomes an empty list, other text an empty object. The argument is worked out before
    // Download runs, so the text examined is the one from before the replacement.
    Download(file.stem(), LoadFileJson(file.stem().string()).starts_with('[') ? "[]" : "{}");
  }
  LoadEveryTable();
  EXPECT_GT(Rate_Num, 0);
  EXPECT_GT(GetGemRestConvert(1), 1);
  EXPECT_EQ(lstTaskAllGroup.size(), 8u);
  // Emptiness is not treated alike everywhere: Rate_Num above stays positive, while a pack missing
  // from the shop is left at 0.
  EXPECT_EQ(GemsPackSales[1], 0) << "a shop may leave packs out";
}

/// The shipped table `name` with one number replaced: `field` of `row`, or of the first entry of a
/// row that is a list.
std::string WithNumber(const std::string& name, const std::string& row, const char* field,
                       const Json& value) {
  // Starts from the shipped text, not from an earlier download, so one replaced number is the sole
  // difference from the shipped table.
  Json table = Json::Parse(*Resources::Read(fmt::format("tables/{}.json", name)));
  Json& entry = table.Ensure(row);
  if (entry.IsArray()) {
    // The list is copied, changed and stored back, as a change to the copy alone would not reach
    // the table. It must have at least one entry for front() to be valid.
    Json::Array items = entry.AsArray();
    items.front().Set(field, value);
    entry = Json{std::move(items)};
  } else {
    entry.Set(field, value);
  }
  return table.Dump();
}

// Well formed and absurd: no guests, a goal of nothing or of two billion, a stage that does not
// exist. Such a row gives way to the shipped one and the log says why; the other rows of the same
// download are taken as they come.
TEST_F(Tables, ARowWithANumberOutsideItsRangeGivesWayToTheShippedOne) {
  struct Case {
    const char* table;
    const char* field;
    // Runs the loader and returns the number that the field ends up in, so one function serves for
    // both the shipped value and the value after the download.
    std::function<int()> load;
    std::vector<Json> absurd;
  };
  const std::vector<Json> kAbsurd{0, -1, INT_MAX, INT_MIN, Json{}};
  // Takes the address of a global and returns a loader for level 2, the row that is altered below.
  // The pointer is captured, not the value, so the global is read after loading. The cast drops
  // any fraction, so a fractional field is compared by its whole part.
  const auto stage = [](auto* value) {
    return [=] {
      LoadInfoGameplay("GamePlay12", 2, 2);
      return static_cast<int>(*value);
    };
  };
  const Case cases[] = {
      {"GamePlay12", "CusNum", stage(&CUS_NUM), kAbsurd},
      {"GamePlay12", "Goal", stage(&GOAL), kAbsurd},
      {"GamePlay12", "TimeWait", stage(&TIME_CUS), kAbsurd},
      {"GamePlay12", "TimeInit", stage(&TimeCreateCustomer), kAbsurd},
      {"GamePlay12", "Type", stage(&Type_Level), {0, 4, INT_MIN}},
      {"Cus_Order12",
       "IdFood1",
       [] { return (LoadCusNum("Cus_Order12", 2), _infoCusLevel[0].IDFood1); },
       {0, -1, 14, INT_MAX}},
      {"Upgrade1",
       "Price",
       [] {
         IDRestaurant = 1;
         // Row 2, first entry: the same place that WithNumber alters when a row is a list.
         return SetUpgradeRest(1).at(2).front().Price;
       },
       {-1, INT_MAX, INT_MIN}},
      {"ControlKey_1", "Key", [] { return GetKeyLevel(2, 1); }, {0, 4, INT_MIN}},
  };
  const std::filesystem::path log = folder / "log.txt";
  Log::SetFile(log);
  for (const Case& each : cases) {
    StartAfresh();
    // Measured anew for each case, before anything is downloaded for it.
    const int shipped = each.load();
    for (const Json& value : each.absurd) {
      SCOPED_TRACE(fmt::format("{} {} {}", each.table, each.field, value.Dump()));
      StartAfresh();
      Download(each.table, WithNumber(each.table, "2", each.field, value));
      EXPECT_EQ(each.load(), shipped);
      const std::string written = Files::Read(log).value_or("");
      // A null must give way like the other values, but no log line is demanded for it.
      if (!value.IsNull()) {
        EXPECT_THAT(written, testing::HasSubstr(fmt::format("The table {}, row 2: ", each.table)));
      }
    }
  }
  Log::SetFile({});

  StartAfresh();
  Json stages = Json::Parse(WithNumber("GamePlay12", "2", "CusNum", 0));
  // Row 2 is refused for its CusNum of 0, while row 3 has a valid Goal of 4321. Reading 4321 back
  // for level 3 shows that one bad row does not discard the download.
  stages.Ensure("3").Set("Goal", 4321);
  Download("GamePlay12", stages.Dump());
  LoadInfoGameplay("GamePlay12", 3, 2);
  EXPECT_EQ(GOAL, 4321);
}

// A record or a list is one row, and is taken from the shipped table as a whole.
TEST_F(Tables, ARecordOrAListWithANumberOutsideItsRangeIsTheShippedOne) {
  LoadRateAds();
  LoadExchanceCoin();
  const std::pair shipped{Rate_Num, itemExchanceCoinDatas.at(1).CoinPrice};

  StartAfresh();
  Json rates = Json::Parse(*Resources::Read("tables/RateAds.json"));
  rates.Set("Rate_Num", 0);
  Download("RateAds", rates.Dump());
  Json offers = Json::Parse(*Resources::Read("tables/ExchanceCoinShop.json"));
  Json::Array items = offers.AsArray();
  items.at(1).Set("CoinPrice", -5);
  // This price goes into the same list as the -5. It must not show up after loading, because the
  // bad entry rejects the list as a whole.
  items.at(0).Set("CoinPrice", 1);
  Download("ExchanceCoinShop", Json{items}.Dump());
  LoadRateAds();
  LoadExchanceCoin();
  EXPECT_EQ(std::pair(Rate_Num, itemExchanceCoinDatas.at(1).CoinPrice), shipped);
  EXPECT_NE(itemExchanceCoinDatas.at(0).CoinPrice, 1);
}

TEST_F(Tables, EveryShippedRowIsWithinItsRanges) {
  for (int restaurant = 1; restaurant <= 7; ++restaurant) {
    IDRestaurant = restaurant;
    for (int stage = 1; stage <= 3; ++stage) {
      const std::string orders = fmt::format("Cus_Order{}{}", restaurant, stage);
      const Json rows = Json::Parse(*Resources::Read(fmt::format("tables/{}.json", orders)));
      LoadInfoGameplay(fmt::format("GamePlay{}{}", restaurant, stage), 1, stage);
      // Asks for the first level the orders table really has, taken from its first key, instead of
      // assuming that the numbering starts at 1.
      LoadCusNum(orders, std::stoi(rows.AsObject().begin()->first));
    }
    SetUpgradeRest(restaurant);
  }
  for (int world = 1; world <= 3; ++world) LoadIndexRankKey(world);
  LoadEveryTable();
  // Checked once, after the 21 stage pairs, the seven upgrade tables, the three worlds and the
  // general load.
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

TEST_F(Tables, ALevelWithoutGuestsGivesWayToTheShippedOne) {
  StartAfresh();
  LoadCusNum("Cus_Order12", 2);
  const int shipped = Max_Cus;
  Json orders = Json::Parse(*Resources::Read("tables/Cus_Order12.json"));
  orders.Set("2", Json::Array{});
  Download("Cus_Order12", orders.Dump());
  LoadCusNum("Cus_Order12", 2);
  EXPECT_EQ(Max_Cus, shipped);
  // Without this, a shipped count of 0 would let the comparison above pass for an empty level.
  EXPECT_GT(Max_Cus, 0);
}

TEST_F(Tables, ADownloadCountsOnlyForTheVersionThatInstalledIt) {
  Download("CreateTeam", R"({"GemCreate":777})");
  LoadDataCreateTeam();
  EXPECT_EQ(_gemCreateTeam, 777);

  // Only this preference is removed, not the downloaded table. With the entry for the running app
  // version gone, the loader no longer gives 777.
  Prefs::DeleteKey("VersionDB" + platform::Device::AppVersion());
  LoadDataCreateTeam();
  EXPECT_NE(_gemCreateTeam, 777);
}

TEST_F(Tables, AStageIsReadOnceAndAMissingLevelChangesNothing) {
  Download("GamePlay12",
           fmt::format(R"({{"4":{{{},"CusNum":9,"Goal":70,"ExtraTime":5,"FlagHard":1}},
                                         "5":{{{},"CusNum":9,"Goal":80,"FlagHard":1,"GemRewardHard":2}}}})",
                       kPlayable, kPlayable));
  LoadInfoGameplay("GamePlay12", 4, 2);
  // FlagHard alone makes level 4 hard. Level 5 below also has a GemRewardHard of 2, which makes it
  // super hard and not hard.
  EXPECT_THAT(std::tuple(CUS_NUM, GOAL, isHardLevel, isSuperHard), FieldsAre(9, 70, true, false));

  calExtraTime = 1;
  LoadInfoGameplay("GamePlay12", 6, 2);
  LoadInfoGameplay("GamePlay12", 5, 4);
  // Level 6 has no row, and level 5 is asked for with stage 4 instead of 2, so the goal stays at
  // the 70 of level 4. calExtraTime, overwritten with 1, is back at 5, the ExtraTime of level 4.
  EXPECT_THAT(std::tuple(GOAL, calExtraTime), FieldsAre(70, 5));

  Download("GamePlay12", "{}");
  // Level 5 still gives its goal of 80 although the download is now empty, so the rows come from
  // the earlier read.
  LoadInfoGameplay("GamePlay12", 5, 2);
  EXPECT_THAT(std::tuple(GOAL, isHardLevel, isSuperHard), FieldsAre(80, false, true));
}

TEST_F(Tables, TheUpgradeHintAppliesUntilEveryItemHasItsLevel) {
  // The text pairs an item with a level: 3_2,5_3 asks for item 3 at level 2 and item 5 at level 3.
  // With item 5 at level 2 the hint shows, and raising it to 3 ends it. A plain 0 asks for
  // nothing.
  Download("GamePlay11", R"({"1":{"NeedToUpgrade":"0"},"2":{"NeedToUpgrade":"3_2,5_3"}})");
  EXPECT_FALSE(CheckShowItTimeToUp(1, 1, 1));
  Data().SetItemUpgradeData(1, 3, 2);
  Data().SetItemUpgradeData(1, 5, 2);
  EXPECT_TRUE(CheckShowItTimeToUp(1, 2, 1));
  Data().SetItemUpgradeData(1, 5, 3);
  EXPECT_FALSE(CheckShowItTimeToUp(1, 2, 1));
}

TEST_F(Tables, KeysAndCardsComeWithTheFirstStageUnlessTheTableSaysOtherwise) {
  Download("ControlKey_2", R"({"3":{"Key":2,"Card":3}})");
  // The row for level 3 gives 2 keys and 3 cards. Level 4 has no row and stage 4 is not the
  // downloaded table, so both fall back to 1.
  EXPECT_THAT(
      (std::array{GetKeyLevel(3, 2), GetCardLevel(3, 2), GetKeyLevel(4, 2), GetKeyLevel(3, 4)}),
      ElementsAre(2, 3, 1, 1));
}

TEST_F(Tables, TheStarListStopsAtTheUnlockedLevel) {
  IDWorldMap = 2;
  GameData::OnSetLevelUnlock(2, 35);
  Data().SetLevelStage(2, 35, 2);
  Data().SetLevelStage(2, 36, 3);
  InitStar();
  // The list counts from 0, so index 34 is level 35 with its 2 stars. Index 35 is level 36, which
  // reads 0 despite the 3 stars saved for it, because it lies past the unlocked level.
  EXPECT_THAT(std::tuple(LstStar.size(), LstStar.at(34), LstStar.at(35)), FieldsAre(120, 2, 0));
}

TEST_F(Tables, AnUnknownUpgradeRepeatsThePreviousAnswer) {
  // The empty third entry completes the item's three levels; the next test shows a list of two
  // giving way to the shipped table.
  Download("Upgrade1", R"({"2":[{"Index":6,"TimeBurn":4.5},{"Index":5,"TimeBurn":7},{}]})");
  EXPECT_THAT(GetCookingTime(2, 1), FieldsAre(6, 4.5f));
  EXPECT_EQ(GetPriceFood(2, 2), 5);
  // Levels count from 1, so 0 and 4 lie just outside the three entries, and item 9 has no row. The
  // 5 is the answer to the call before the loop.
  for (const auto& [item, level] : {std::pair{2, 0}, {2, 4}, {9, 1}}) {
    EXPECT_EQ(GetPriceFood(item, level), 5);
  }
  IDRestaurant = 10;
  EXPECT_EQ(GetPriceFood(2, 1), 5);
}

TEST_F(Tables, AnUpgradeTableThatLacksALevelGivesWayToTheShippedOne) {
  // The last entry is level 3, the one requested below. Neither download has it: one lacks the
  // item and the other stops after two levels.
  const int shipped = SetUpgradeRest(1).at(4).back().Index;
  for (const char* lacking : {"{}", R"({"4":[{"Index":900},{"Index":901}]})"}) {
    StartAfresh();
    Download("Upgrade1", lacking);
    IDRestaurant = 1;
    EXPECT_EQ(GetPriceFood(4, 3), shipped) << lacking;
  }
}

TEST_F(Tables, RowsReachTheRightPacksAndBoosts) {
  Download("Shop", R"({"17":{"Gems2":70},"8":{"Coins2":900,"IDBoost":"6,1,3"}})");
  Download("BoostShop", R"({"5":{"Infor":2.5,"BonusX3":3},"6":{"Infor":2.5,"BonusX3":3},
                            "13":{"PriceBoost":12},"14":{}})");
  Download("ExchanceCoinShop", R"([{"index":3},{"index":1},{"index":2}])");
  LoadDataGame();
  // Row 17 lands in slot 6. The other seven slots are 0, so packs left out of a download do not
  // keep their shipped values.
  EXPECT_THAT(GemsPackSales.values, ElementsAre(0, 0, 0, 0, 0, 0, 70, 0));
  EXPECT_EQ(CoinsComboSales[2], 900);
  EXPECT_THAT(lstBoostCombo[2], ElementsAre(6, 1, 3));
  // Rows 5 and 6 hold the same two numbers, which shows the column used: boost 5 takes BonusX3 and
  // boost 6 takes Infor.
  EXPECT_THAT(std::tuple(valueBoost[5], valueBoost[6], priceBuyHeart), FieldsAre(3, 2.5f, 12));
  // The rows arrive as 3, 1, 2, so finding 3 at the back shows that they are sorted by index.
  EXPECT_EQ(itemExchanceCoinDatas.back().index, 3);
  EXPECT_EQ(P_Gem[1], 0) << "a kit is copied only when it is shown";
}

TEST_F(Tables, MapVideosBeyondTheTablePayItsLastRowButOne) {
  Download("RewardWatchVideo", R"({"1":{"Coins":10},"2":{"Coins":20},"3":{"Coins":30}})");
  // The count of watched videos starts at 0, so 0 pays row 1 and 2 pays row 3. A count of 7 is
  // past the three rows and pays row 2.
  for (const auto& [watched, coins] : {std::pair{0, 10}, {2, 30}, {7, 20}}) {
    WatchAds = watched;
    LoadRewardWatchAdsRate();
    EXPECT_EQ(CoinADS, coins);
  }
}

TEST_F(Tables, AchievementsAreListedByProgressWithFinishedOnesLast) {
  Download("Achievement", R"({"1":{"Level1":1,"NumAchivement":1},
      "2":{"Level1":10,"NumAchivement":5},"3":{"Level1":10,"NumAchivement":5},
      "4":{"Level3":50,"NumAchivement":5},"5":{"NumAchivement":9}})");
  Model().achievement.SetData({.id = 1, .score = 4, .levelDone = 1});
  Model().achievement.SetData({.id = 4, .score = 20, .levelDone = 2});
  Model().achievement.SetData({.id = 5, .levelDone = 7});
  LoadDataAchievement();
  OnSetdataAchie();

  std::vector<std::pair<int, float>> shown;
  for (const auto& row : ListAchivementObj) shown.emplace_back(row.archivnetType, row.percentDone);
  // Achievement 4 has done two levels and scored 20 of the 50 for its third, hence 0.4. Finished
  // ones carry -1, which sorts them last. Equal progress leaves the lower id first, as with 2 and
  // 3. Achievement 5 has no level goals and also gets -1.
  EXPECT_EQ(shown, (decltype(shown){{4, 0.4f}, {2, 0}, {3, 0}, {1, -1}, {5, -1}}));
}

TEST_F(Tables, TheShippedProductIdsAreDistinct) {
  LoadDataGame();
  std::set<std::string> ids{GameConstan::IAP_SeasonPass, GameConstan::IAP_SeasonPassSale};
  for (const std::string& key : Prefs::Keys()) {
    if (key.ends_with("_ZN")) ids.insert(Prefs::GetString(key));
  }
  // Two season pass ids and 29 stored ones. A set drops repeats, so a shared id lowers the count;
  // adding or removing a product means changing this number.
  EXPECT_EQ(ids.size(), 31u);
}

TEST_F(Tables, NoShippedRewardIsShownWithoutBeingGranted) {
  LoadEveryTable();
  std::set<REWARD_TYPE> kinds;
  // Gathers kinds from the tables that hold ready reward lists. Weekly gifts are text and go
  // through ParseRewards first, while the other sources insert their kinds directly.
  const auto add = [&](const RewardList& rewards) {
    for (const Reward& reward : rewards) kinds.insert(reward.type);
  };
  add(LastGiftSSPReward);
  for (const auto& [tier, rewards] : SeasonPassRewardData) {
    add(rewards.premium);
    add(rewards.free);
  }
  for (const auto& [id, gift] : tableWeeklyGift) add(ParseRewards(gift.Reward, gift.Quantity));
  for (const auto& [id, gift] : tableDailyGift) kinds.insert(gift.Reward);
  for (const auto& offer : itemExchanceCoinDatas) kinds.insert(offer.ID);
  for (const auto& [group, tasks] : lstTaskAllGroup) {
    for (const auto& task : tasks) kinds.insert(task.rewardType);
  }
  for (const auto& [set, boxes] : _tableGiftDailyTask) {
    for (const auto& box : boxes) kinds.insert({box.Type1, box.TypeBoost1, box.TypeBoost2});
  }
  using enum REWARD_TYPE;
  // Fails as soon as one of the tables gathered above offers any of these four kinds.
  for (const auto kind : {CookDouble, MusicPlayer, keys, Medal}) EXPECT_FALSE(kinds.contains(kind));
}

}  // namespace
}  // namespace game
