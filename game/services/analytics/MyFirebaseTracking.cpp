/*
 * Turns game happenings into named analytics events and user properties. The functions chain
 * parameters onto an Event, whose Send hands them to MyFirebase::TrackEvent, and several of them
 * are attached to core signals by MyFirebase. Level, restaurant, scores and flags are read from
 * GameSetting's shared state at the time of the call, so a report must go out before that state
 * moves on to the next level. Many names are built from fixed stems plus numbers, and changing a
 * format starts a separate event in the reports.
 */
#include "game/services/analytics/MyFirebaseTracking.h"

#include "game/core/BoostType.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/services/analytics/MyFirebase.h"
#include "platform/Device.h"

namespace game::MyFirebaseTracking {
namespace {

using namespace GameSetting;

/// Gathers an event's parameters, in order.
class Event {
 public:
  explicit Event(Text name) : name{name} {}

  Event& With(std::string key, Json value) {
    parameters.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  /// The dashboards expect some numbers as text.
  Event& WithDigits(std::string key, int value) {
    return With(std::move(key), std::to_string(value));
  }
  Event& Level() { return With("level", Num_Levels).With("res_id", IDRestaurant); }
  Event& Scene() { return With("sceneName", Scenes::ActiveName()); }
  Event& LevelContext() { return Level().WithDigits("res_level_id", NumLevel_Res).Scene(); }
  Event& Group(int restaurant, int first, int last) {
    return With("res_id", restaurant).With("LevelFirst", first).With("LevelEnd", last);
  }
  // The stem makes three keys: "Coin" with 100, -30 and 70 gives Coin_before 100, Coin_change -30
  // and Coin_after 70. The suffixes can be replaced because one event spells them with capitals.
  Event& Balance(const std::string& stem, BalanceChange balance, const char* after = "_after",
                 const char* before = "_before") {
    return With(stem + before, balance.before)
        .With(stem + "_change", balance.change)
        .With(stem + after, balance.after);
  }
  Event& User() { return WithDigits("Server_user_id", DataLoginUtils::SyncUserId()); }
  Event& Tester() { return With("is_tester", isUserTest); }
  // Moves the list out, so an Event is good for one Send.
  void Send() { MyFirebase::TrackEvent(name, std::move(parameters)); }

 private:
  std::string name;
  Json::Object parameters;
};

/// This restaurant's purchases and videos are counted a second time, on their own.
constexpr int kWatchedRestaurant = 4;

std::string LevelTag(int level = Num_Levels) {
  // One is added to the stage index: restaurant 3, stage index 0 and level 12 give 3_1_12.
  const int stage = DataManager::GetInstance().GetLevelStage(IDWorldMap, Num_Levels) + 1;
  return fmt::format("{}_{}_{}", IDRestaurant, stage, level);
}

// TrackVideo and TrackBuyIAPRes share this form: "Buy_IAP_Rest" with 2, 1 and 10 gives
// Buy_IAP_Rest2_Lv1_to_Lv10.
std::string GroupName(Text stem, int restaurant, int first, int last) {
  return fmt::format("{}{}_Lv{}_to_Lv{}", stem, restaurant, first, last);
}

// Used where a caller's text becomes part of an event name: "Main Menu" turns into Main_Menu.
std::string WithoutBlanks(Text text) { return ReplaceAll(std::string{text}, " ", "_"); }

// Returned unsent, so that a loss can add its own parameter before Send; a win sends it as it is.
Event Outcome(const std::string& stem) {
  return Event{stem + LevelTag()}
      .Level()
      .WithDigits("Dishes", Current_Dishes)
      .WithDigits("Likes", Current_Likes)
      .WithDigits("Coins", Current_Coins)
      .WithDigits("Type_Level", Type_Level)
      .WithDigits("GOAL", GOAL);
}

Event StoreItem(Text name, Text itemId, Text itemName, bool isPremium) {
  return Event{name}
      .LevelContext()
      .With("StoreName", "")
      .With("isPremium", isPremium)
      .With("item_id", itemId)
      .With("item_name", itemName);
}

void TrackCurrency(Text name, const CurrencyChange& change, int after) {
  Event event{name};
  event.With("change_type", change.changeType)
      .With("desc", change.desc)
      .With("detail", change.detail);
  // The balance has already changed when this runs, so the old one is worked out: an amount of -50
  // that leaves 150 gives 200 before.
  event.With("value_change_new", change.amount)
      .With("value_after", after)
      .With("value_before", after - change.amount);
  // A set mapHub means MAP, even if levelExit is set too; with neither, the event goes out without
  // a location.
  if (const bool onMap = static_cast<bool>(Signals().mapHub); onMap || Signals().levelExit)
    event.With("location", onMap ? "MAP" : "GAMEPLAY");
  event.Send();
}

void TrackVideo(Text stem, int restaurant, int first, int last) {
  Event{GroupName(stem, restaurant, first, last)}.Group(restaurant, first, last).Tester().Send();
  if (restaurant == kWatchedRestaurant) Event{"Watch_ADS_Rest4"}.Tester().Send();
}

Event Download(Text name, Text location) { return Event{name}.With("location", location); }

}  // namespace

void LevelStart() {
  Event{"LevelStart_" + LevelTag()}.LevelContext().Send();
  SetUserProperties("LAST_LEVEL_PLAY", LevelTag());
}

void TrackingGamewin() { Outcome("Gamewin_").Send(); }

void TrackingGamelose(int typelose) { Outcome("Gamelose_").With("Gamelost", typelose).Send(); }

void TrackLevelGamewin(int coinFood, int coinCombo, int coinTip) {
  // The point is counted in the unit of the level's goal, so it can be compared with target_value;
  // a goal that is neither dishes nor coins counts likes.
  const int point = Type_Level == kGoalDishes  ? Current_Dishes
                    : Type_Level == kGoalCoins ? Current_Coins
                                               : Current_Likes;
  // The boost flags are cast to int to arrive as 0 or 1, since TrackEvent would turn a bool into
  // "True" or "False".
  Event{"LevelWin"}
      .With("current_lvl", LevelTag())
      .With("point", point)
      .With("target_type", fmt::format("{}_{}_{}", Mode_Level, Type_Level, Condition_Level))
      .WithDigits("target_value", GOAL)
      .With("coin_by_food", coinFood)
      .With("coin_by_combo", coinCombo)
      .With("coin_by_tip", coinTip)
      .With("bstNofire", int{isNofire})
      .With("bstTimer", int{isNoTimer})
      .With("bstPrice", int{isDoubleCoin})
      .With("bstFastcook", int{isUsingFaskcook})
      .With("res_id", IDRestaurant)
      .Scene()
      .Send();
}

void TrackServerCus(int level, int orderIndex, Text cus_order) {
  Event{"ServerCus"}
      .With("level", LevelTag(level))
      .With("orderIndex", orderIndex)
      .With("cus_order", cus_order)
      .Send();
}

void TrackStartRes(int IDRes) {
  Event{fmt::format("Start_Rest{}", IDRes)}.With("Start_Rest", IDRes).Send();
}

void TrackCompleteRes(int IDRes) { Event{fmt::format("Complete_Res{}", IDRes)}.Tester().Send(); }

void TrackGetFullKeyGroup(int IDRes, int first, int last) {
  Event{fmt::format("Complete_Rest{}_Lv{}_lv{}", IDRes, first, last)}.Tester().Send();
}

void CompleteTutorial(Text tutorialName) {
  const std::string name = WithoutBlanks(tutorialName);
  Event{"CompleteTutorial_" + name}.LevelContext().With("tutorialName", name).Send();
}

void UseBoost(int boost_id) {
  Event{fmt::format("UseBoost_{}", boost_id)}.LevelContext().With("boost_id", boost_id).Send();
}

std::string LastLevelPlayed() {
  const auto stageOf = [](int level) {
    return DataManager::GetInstance().GetLevelStage(IDWorldMap, level);
  };
  // A nonzero Num_LevelsTmp names the level directly: 15, with stage index 1 in restaurant 3,
  // gives Res3_2_15. With zero, the level comes from LevelFindKey and the restaurant from
  // IDResTracking.
  if (Num_LevelsTmp != 0) {
    return fmt::format("Res{}_{}_{}", IDRestaurant, stageOf(Num_LevelsTmp) + 1, Num_LevelsTmp);
  }
  SetLevelStartEndGroup(0);
  return fmt::format("Res{}_{}_{}", IDResTracking, stageOf(LevelFindKey), LevelFindKey);
}

void TrackBuyIAP(Text eventName, int price) { Event{eventName}.With("price", price).Send(); }

void ClickBuyItem(Text itemId, Text itemName, bool isPremium) {
  StoreItem("ClickBuyItem", itemId, itemName, isPremium).Send();
}

void BuyItemSucessfully(Text itemId, Text itemName, bool isPremium, float price, int isOffer,
                        int gem) {
  // The price goes out as text, formatted from the float itself, so 4.99 stays 4.99 and does not
  // show the digits that widening to double brings out.
  StoreItem("BuyItemSucessfully", itemId, itemName, isPremium)
      .With("isOffer", isOffer)
      .With("gem", gem)
      .With("price", fmt::format("{}", price))
      .Send();
}

void TrackBuyIAPRes(int IDRes, int first, int last, BalanceChange coins, BalanceChange gems,
                    BalanceChange boosts, Text packageName) {
  Event{GroupName("Buy_IAP_Rest", IDRes, first, last)}
      .Group(IDRes, first, last)
      .User()
      .Balance("Coin", coins)
      .Balance("Gem", gems)
      .Balance("QuantityBoost", boosts, "_After", "_Before")
      .With("IAP_PackageName", packageName)
      .With("Is_tester", isUserTest)
      .Send();
  if (IDRes == kWatchedRestaurant) Event{"Purchase_Rest4"}.Tester().Send();
}

// Listens to gemsChanged; GetGem must return the new balance by now, as TrackCurrency subtracts
// the change from it.
void TrackGemChange(const CurrencyChange& change) {
  TrackCurrency("GemChange", change, GameConstan::GetGem());
}

void TrackCoinChange(const CurrencyChange& change) {
  TrackCurrency("CoinChange", change, GameConstan::GetCoin());
}

void SpendCurrencyBoost(Text location, Text lastLevelPlayed, Text detail, BalanceChange quantity,
                        BalanceChange gems, bool is_use) {
  Event{"Buy_Boost"}
      .With("Location", location)
      .With("Last_Level_Played", lastLevelPlayed)
      .With("Detail", detail)
      .Balance("Quantity", quantity)
      .Balance("Gem", gems)
      .User()
      .Tester()
      .With("is_Use", is_use)
      .Send();
}

void SpenCurrencyUpgrade(Text lastLevelPlayed, Text detail, BalanceChange coins,
                         BalanceChange gems) {
  Event{"Buy_Upgrade"}
      .With("Last_Level_Played", lastLevelPlayed)
      .With("Detail", detail)
      .Balance("coin", coins)
      .Balance("Gem", gems)
      .User()
      .Tester()
      .Send();
}

void TrackClaimFPE(BalanceChange gems, BalanceChange boosts) {
  Event{"First_Purchase_Event_FPE_Claim"}
      .Balance("Boost", boosts)
      .Balance("Gem", gems)
      .User()
      .Tester()
      .Send();
}

void ClickViewRewardAds(Text ad_name) {
  // IronSourceController passes "Load_", "Reward_" or "Close_" plus the place, so one video can
  // give RewardAds_Load_Shop, then RewardAds_Reward_Shop and RewardAds_Close_Shop.
  const std::string name = WithoutBlanks(ad_name);
  Event{"RewardAds_" + name}.LevelContext().With("ad_name", name).Send();
}

void CoundAds() {
  // Two preferences, whose names differ in one letter's case; saves hold both.
  constexpr PrefValue<int> kWatched{"Count_Ads"};
  // kWatched is a handle on the preference, so the sum is stored here; the global and the user
  // property are set after it and include this video, 5 if 4 were stored.
  kWatched += 1;
  Count_Ads = kWatched.Get();
  SetUserProperties("COUND_ADS", std::to_string(kWatched));
}

// The three group reports from here on differ in their stems alone; TrackVideo adds the range, the
// tester flag and the extra event of restaurant 4.
void TrackAdsDoubleCoin(int IDRes, int first, int last) {
  TrackVideo("Watch_ads_x2coin_Rest", IDRes, first, last);
}

void TrackAdsMap(int IDRes, int first, int last) {
  TrackVideo("Watch_ads_btnAds_Rest", IDRes, first, last);
}

void TrackAdsTopbarCoin(int IDRes, int first, int last) {
  TrackVideo("Watch_ads_CoinTopbar_Rest", IDRes, first, last);
}

void TrackAdsLandMark(int IDMap, int first) {
  // Does not go through TrackVideo, since it has a map and one level in place of a restaurant and
  // a range; it carries no tester flag.
  Event{fmt::format("Watch_ads_Mysteryboxes_Map{}_Lv{}", IDMap, first)}
      .With("Map_id", IDMap)
      .With("LevelFirs", first)
      .Send();
}

void TrackAdsDecorate() { Event{"Watch_ads_inbox_decorate"}.Send(); }

void TrackAdsSpinWheel() { Event{"Watch_ads_spinwheel"}.Send(); }

void TrackRewardSpinWhell(Text key, int levelStart, int levelEnd, int IDMap) {
  // The key goes into the name unchanged, with no WithoutBlanks, so it has to be fit for an event
  // name.
  Event{fmt::format("SpinWheel_{}", key)}
      .With("SpinWheel_", key)
      .With("LevelStart", levelStart)
      .With("LevelEnd", levelEnd)
      .With("Map", IDMap)
      .Tester()
      .Send();
}

void TrackChangeMission(Text details) {
  Event{fmt::format("Change_Mission_{}", details)}.Tester().Send();
}

void TrackDownloadScene_First() { Event{"TrackDownloadScene_First"}.Send(); }

void TrackDownloadScene() { Event{"TrackDownloadScene"}.Send(); }

void TrackDownloadScene_Done() { Event{"TrackDownloadScene_Done"}.Send(); }

void TrackLoadSceneStart(Text sceneBefore, Text sceneAfter) {
  Event{"TrackLoadSceneStart"}
      .With("sceneBefore", sceneBefore)
      .With("sceneAfter", sceneAfter)
      .Send();
}

void TrackClickDownload(Text location) {
  Download("ClickDownload_Bundle", location).Level().Scene().Send();
}

void TrackDownloading(Text location) {
  Download("Downloading_Bundle", location).Level().Scene().Send();
}

void TrackDownloadDone(Text location) {
  Download("DownloadDone_Bundle", location).Level().Scene().Send();
}

void TrackDownloadFail(Text location, Text detail) {
  Download("DownloadFail_Bundle", location).With("detail", detail).Level().Scene().Send();
}

void TrackCloseDownload(Text location, Text detail) {
  Download("Close_Download", location).With("detail", detail).Level().Scene().Send();
}

void TrackFreezeDownload(Text location, Text detail) {
  // Unlike TrackCloseDownload, this one adds no scene name.
  Download("TreoDownload", location).With("detail", detail).Level().Send();
}

void TrackRate13() { Event{"Click_Rate_13"}.Send(); }

void TrackRate45() { Event{"Click_Rate_45"}.Send(); }

void OnABTest() {
  Event{"OnABTest"}.Tester().User().Send();
  // Leaves a mark that the event was sent; it is not read here, so a second call sends again.
  Prefs::SetInt("OnABTest", 1);
}

void SetUserProperties(Text key, Text value) { MyFirebase::SetUserProperty(key, value); }

void SetStartVersion() {
  constexpr PrefValue<std::string> kReported{"START_VERSION"};
  const std::string version = platform::Device::AppVersion();
  // Compares with the version last reported, so the property is sent on the first run and again
  // after an update.
  if (kReported.Get() == version) return;
  SetUserProperties("START_VERSION", version);
  kReported = version;
}

void SetCurrentMap(int idMap) { SetUserProperties("CURRENT_MAP", std::to_string(idMap)); }

void SetCurrentRes(int idRes) { SetUserProperties("CURRENT_RES", std::to_string(idRes)); }

void UserBoost() {
  Json counts;
  // The bound is inclusive and keys are one above the enum's value: 0 becomes boost_1. A type
  // added past BOOST12 is left out until the bound moves.
  for (int index = 0; index <= static_cast<int>(BOOST_TYPE::BOOST12); ++index) {
    counts.Set(
        fmt::format("boost_{}", index + 1),
        DataManager::GetInstance().GetDataCurrency().GetBooster(static_cast<BOOST_TYPE>(index)));
  }
  SetUserProperties("BOOST", counts.Dump());
}

}  // namespace game::MyFirebaseTracking
