#pragma once

#include "game/core/Engine.h"
#include "game/core/Enums.h"
#include "game/ui/popup/Opening.h"

namespace game {

/// Opens the popups of a scene, each as a new copy of its template:
///   UIController::InitSetting();
///   btnMail->SetActive(UIController::InitUIMailbox.Exists());
class UIController final : public Component {
 public:
  /// That of the scene now showing.
  static inline Ref<UIController> Instance;

  /// Where popups go. In a scene without a controller that is its first canvas.
  static Node* PopupParent();

  // Settings and notices.
  static constexpr Opening InitSetting{"Prefabs/Setting"};
  static constexpr Opening InitLanguage{"Prefabs/Language"};
  static constexpr Opening InitPopupFaceBook{"Prefabs/PopupFaceBook"};
  static constexpr Opening InitPopupError{"Prefabs/PopupError"};
  static constexpr Opening InitPopupHelp{"Prefabs/Help"};
  static constexpr Opening InitWhatNew{"Prefabs/WhatNew"};
  static constexpr Opening InitThankUpdate{"Prefabs/PopupThanks"};
  static constexpr Opening InitPopupUnlockTest{"Prefabs/UnlockTest"};

  // Connections and downloads.
  static constexpr Opening InitNoInternetMap{"Prefab/UINoInternetMap"};
  static constexpr Opening InitUINoInternetEvent{"Prefabs/UINoInternetEvent"};
  static constexpr Opening InitDownloadBundle{"Prefabs/DownloadBundle"};
  static constexpr Opening InitDownloadBundleRest{"Prefabs/DownloadBundleRest"};
  static constexpr Opening InitNoticeErrorChooseData{"Prefabs/NoticeErrorChooseData"};

  // Levels.
  static constexpr Opening INITGoal{"Prefabs/Goal"};
  static constexpr Opening InitPopupFullStar{"Prefabs/FullStar"};
  static constexpr Opening InitDontGiveUp{"Prefabs/DontGiveUp"};
  static constexpr Opening InitPopupCustomerAds{"Prefabs/CustomerAds"};
  static constexpr Opening InitPopupTutBonusLevel{"Prefabs/PopupTutBonusLevel"};
  static constexpr Opening InitTutorialReplayPopup{"Prefabs/TutorialReplayPopup"};

  // The map.
  static constexpr Opening InitPopupWorldMap{"Prefabs/WorldMap"};
  static constexpr Opening InitPopupFindKey{"Prefabs/FindKey"};
  static constexpr Opening InitPopupUnlockLevel{"Prefabs/UnlockLevel"};
  static constexpr Opening InitPopupTutKey{"Prefabs/PopupTutKey"};
  static constexpr Opening InitPopupTutCard{"Prefabs/PopupTutCard"};
  static constexpr Opening InitPopupUnlockNewWorld{"Prefabs/UnlockNewWorld"};
  static constexpr Opening InitNewRestaurant{"Prefabs/NewRestaurant"};
  static constexpr Opening InitNewLandMark{"Prefabs/NewLandmark"};
  static constexpr Opening InitPopupNojob{"Prefabs/PopupNojob"};
  static constexpr Opening InitComingSoon{"Prefabs/ComingSoon"};
  static constexpr Opening InitMysteryGift{"Prefabs/MysteryGift"};
  static constexpr Opening InitPopupUpgrade{"Prefabs/UIUpgrade"};
  static constexpr Opening InitPopupHeart{"Prefabs/PopupHeart"};
  static constexpr Opening InitCupcake{"Prefabs/Cupcake"};

  // Rewards and videos.
  static constexpr Opening InitRewardIAP2020Popup{"Prefabs/RewardIAP2020Popup"};
  static constexpr Opening InitBoxReward{"Prefabs/BoxReward"};
  static constexpr Opening InitWelcomeBack{"Prefabs/WelcomeBack"};
  static constexpr Opening InitExchangeCoinShop{"Prefabs/ExchangeCoinShop"};
  static constexpr Opening InitErrorChanceCoin{"Prefabs/ErrorChanceCoin"};
  static constexpr Opening InitWatchVideo{"Prefabs/PopupRewardVideo"};
  static constexpr Opening InitFreeCoins{"Prefabs/FreeCoins"};
  static constexpr Opening InitIAPAds{"Prefabs/IAPAds"};
  static constexpr Opening InitRewardedInterstitialAds{"Prefabs/RewardedInterstitialAds"};
  static constexpr Opening InitRewardedInterError{"Prefabs/RewardedInterError"};

  // Offers.
  static constexpr Opening InitPiggyPopup{"Prefabs/PiggyPopup"};
  static constexpr Opening InitPopupTutPiggy{"Prefabs/PopupTutPiggy"};
  static constexpr Opening InitHelperPack{"Prefabs/HelperPack"};
  static constexpr Opening InitPopupLimitedOffer{"Prefabs/LimitedOffer"};
  static constexpr Opening InitWelcomePack{"Prefabs/WelcomePack"};
  static constexpr Opening InitSuperWelcomePack{"Prefabs/SuperWelcomePack"};
  static constexpr Opening InitPopupStarter_Kits{"Prefabs/Starter_Kits"};
  static constexpr Opening InitFirstPurchaseEvent{"Prefabs/FirstPurchaseEvent"};
  static constexpr Opening InitUiPurchaseFail{"Prefabs/UiPurchaseFail"};

  // Events.
  static constexpr Opening InitDailyBonus{"Prefabs/DailyBonus"};
  static constexpr Opening InitDailyTask{"Prefabs/DailyTask"};
  static constexpr Opening InitPopupSpinWheel{"Prefabs/SpinWheel"};
  static constexpr Opening InitPopupUIAchievements{"Prefabs/UIAchievements"};
  static constexpr Opening InitNotiAchievement{"Prefabs/achievement"};
  static constexpr Opening InitBackpack{"Prefabs/Backpack"};
  static constexpr Opening InitRewardSSP{"Prefabs/RewardPopupSSP"};
  static constexpr Opening InitBoxRewardSSP{"Prefabs/BoxRewardSSP"};

  // Decoration.
  static constexpr Opening InitPopupDecoInfo{"Prefabs/Deco"};
  static constexpr Opening InitChooseDecorate{"Prefabs/ChooseDecorate"};
  static constexpr Opening InitMissionNew{"Prefabs/MissionNew"};
  static constexpr Opening InitPopupMissionComplete{"Prefabs/MissionComplete"};
  static constexpr Opening InitMoreTicket{"Prefabs/MoreTicket"};
  static constexpr Opening InitSelectOptionController{"Prefabs/SelectOptionController"};
  static constexpr Opening InitCongratDecorate{"Prefabs/CongratDecorate"};

  // Friends and teams.
  static constexpr Opening InitPopupUISocial{"Prefabs/UISocial"};
  static constexpr Opening InitPopupUnlockSocial{"Prefabs/PopupUnlockSocial"};
  static constexpr Opening InitUIMailbox{"Prefabs/UIMailbox"};
  static constexpr Opening InitUIProfile{"Prefabs/UIProfile"};
  static constexpr Opening InitChangeProfile{"Prefabs/ChangeProfile"};
  static constexpr Opening InitPopupRewardFB{"Prefabs/RewardFB"};
  static constexpr Opening InitSocialFriends{"Prefabs/UI/Social/Friends"};

  // These are opened by the functions below, which pass them their arguments.
  static constexpr Opening kMiniTopbar{"Prefabs/MiniTopbar"};
  static constexpr Opening kWarning{"Prefabs/UIWarning"};
  static constexpr Opening kConvertCoinToGem{"Prefabs/BGConvertGem"};
  static constexpr Opening kShop{"Prefabs/Shop"};
  static constexpr Opening kShopAI{"Prefabs/ShopAI"};
  static constexpr Opening kReviewReward{"Prefabs/ReviewReward"};
  static constexpr Opening kRestaurantInfo{"Prefab/UIRestaurantInfo"};
  static constexpr Opening kSeasonPass{"Prefabs/SeasonPass"};

  /// Makes a show request of the scene's bar, which is created the first time.
  static void InitMiniTopbar(bool showCoin, bool showGem, bool showBoost, bool showHeart);
  /// A toast inside `objPopup`, so that it goes with it. See `UIWarningHandle::ShowWarning`.
  static void InitPopupWarning(int idType, Node& objPopup, std::string_view content, Vec2 endPos,
                               float timeHide);
  static void InitPopupConvertCoinToGem(int totalCoin, int id);
  /// The shop's tabs, as those who open it name them.
  static constexpr int kShopBundles = 0, kShopGems = 1, kShopBoosts = 2;
  /// Despite its name, `offEF` lets the gem tab play its entrance.
  static void InitPopupShop(int tabIAP, bool offEF);
  /// Suggests a pack that covers a shortfall of `gems`.
  static void InitShopAI(int gems);
  static void InitReviewReward(Vec2 worldPosition);
  static void InitPopupInfoRes(int idRestaurant);
  /// The one opening that reuses a popup that is already there.
  static void InitSSP();
  static void InitLevelScreen();
  /// Puts up the loading cover and loads the scene behind it, unless a cover is already at work.
  static void LoadingMap(int idScene);
  /// Makes that restaurant the current one and opens its upgrades.
  static void OnShowUpgradeRes(int idRestaurant);
  static void OnShowUpgrade();

  void Describe(Attributes& attributes) override { attributes.Add("_statusGame", _statusGame); }

  /// Despite its name, set while the second world's map is still loading.
  bool isLoadMapDone = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  MaybeBound<Node> _parent{this, "_parent"};  ///< Its own node, if not given.
  MaybeBound<Node> _objLevelScreen{this, "_objLevelScreen"};
  MaybeBound<Node> _loadingMap{this, "_loadingMap"};
  STATUSGAME _statusGame = STATUSGAME::SceneMap;
  Ref<Node> seasonPass;
};

}  // namespace game
