#pragma once

#include <string>
#include <string_view>

namespace game {

struct CurrencyChange;

/// A balance around a purchase.
struct BalanceChange {
  int before = 0;
  int change = 0;
  int after = 0;
};

/// Everything that the game reports to analytics. Each operation adds by itself what the game's
/// state holds: the level, the player's server id, and whether the player is a tester.
namespace MyFirebaseTracking {

using Text = std::string_view;

// Levels and tutorials.
void LevelStart();
void TrackingGamewin();
void TrackingGamelose(int typelose);
void TrackLevelGamewin(int coinFood, int coinCombo, int coinTip);
void TrackServerCus(int level, int orderIndex, Text cus_order);
void TrackStartRes(int IDRes);
void TrackCompleteRes(int IDRes);
void TrackGetFullKeyGroup(int IDRes, int levelStartGroup, int levelEndGroup);
void CompleteTutorial(Text tutorialName);
void UseBoost(int boost_id);

// Purchases, currencies and boosts.
/// Where the player stands, for the reports of what was bought: "Res2_1_15".
std::string LastLevelPlayed();
void TrackBuyIAP(Text eventName, int price);
inline void TrackInAppPurchase(Text eventName, int price) { TrackBuyIAP(eventName, price); }
void ClickBuyItem(Text itemId, Text itemName, bool isPremium);
void BuyItemSucessfully(Text itemId, Text itemName, bool isPremium, float price, int isOffer,
                        int gem);
void TrackBuyIAPRes(int IDRes, int levelFirstGroup, int levelEndGroup, BalanceChange coins,
                    BalanceChange gems, BalanceChange boosts, Text packageName);
void TrackGemChange(const CurrencyChange& change);
void TrackCoinChange(const CurrencyChange& change);
void SpendCurrencyBoost(Text location, Text lastLevelPlayed, Text detail, BalanceChange quantity,
                        BalanceChange gems, bool is_use);
void SpenCurrencyUpgrade(Text lastLevelPlayed, Text detail, BalanceChange coins,
                         BalanceChange gems);
void TrackClaimFPE(BalanceChange gems, BalanceChange boosts);

// Videos, the wheel and decoration.
void ClickViewRewardAds(Text ad_name);
/// Counts a rewarded video as watched.
void CoundAds();
void TrackAdsDoubleCoin(int IDRes, int levelFirstGroup, int levelEndGroup);
void TrackAdsMap(int IDRes, int levelFirstGroup, int levelEndGroup);
void TrackAdsTopbarCoin(int IDRes, int levelFirstGroup, int levelEndGroup);
void TrackAdsLandMark(int IDMap, int levelFirstGroup);
void TrackAdsDecorate();
void TrackAdsSpinWheel();
void TrackRewardSpinWhell(Text key, int levelStart, int levelEnd, int IDMap);
void TrackChangeMission(Text details);

// Start-up and downloads.
void TrackDownloadScene_First();
void TrackDownloadScene();
void TrackDownloadScene_Done();
void TrackLoadSceneStart(Text sceneBefore, Text sceneAfter);
void TrackClickDownload(Text location);
void TrackDownloading(Text location);
void TrackDownloadDone(Text location);
void TrackDownloadFail(Text location, Text detail);
void TrackCloseDownload(Text location, Text detail);
void TrackFreezeDownload(Text location, Text detail);

// The rate popup and the testers' window.
void TrackRate13();
void TrackRate45();
void OnABTest();

// User properties.
void SetUserProperties(Text key, Text value);
/// Once for each installed version.
void SetStartVersion();
void SetCurrentMap(int idMap);
void SetCurrentRes(int idRes);
/// The twelve boost counts.
void UserBoost();

}  // namespace MyFirebaseTracking
}  // namespace game
