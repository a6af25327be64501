#pragma once

namespace game {

/// The keys of the event bus. Templates refer to them by name, so the spelling is data. A comment
/// gives the value that an event carries.
enum class EventName {
  NONE,
  MoreGemIAP,
  PassAchievement,
  ClickBtnMission,
  ShowMission,
  ClickBuyHeart,
  HideCombo,
  SwitchScene,
  ClaimMissionItem,
  ReOpenMissionPop,
  ShowRewardMSB,
  HidePopbarCard,
  ShowTopbarCard,
  ShowLevelScreen,
  ShowFindKey,
  ShowCustomerAds,
  ShowAchievementNotice,
  ShowHelpPerPack,
  ShowUnlockLevel,
  ShowTuslevel7,
  ShowTusCupcakeMap,
  ShowTusDecorate,
  ShowTusDailybonus,
  clickbtnMenu,
  ClickBtnMap,
  ClickBtnMail,
  ClickBtnShop,
  ClickBtnSetting,
  ClickBtnSpin,
  ClickBtnAchievement,
  ClickBtnBackpack,
  clickBtnSocial,
  ClickClaimDailyBonus,
  ClickBtnCupcake,
  ClickBtnStarterKit,
  ClickBtnLogin,
  ClickBtnShowProfiles,
  ClickBtnVideo,
  ClickBtnResort,  ///< `ResortChoice`, or nothing from the back button
  ChangeActiveBtnVideoDeActive,
  ChangeActiveBtnVideo,           ///< `bool`
  ChangeTextTimeVideo,            ///< `std::string`
  ChangeTextNumVideo,             ///< `std::string`
  ChangeActiveobjectvideo,        ///< `bool`
  ChangeTextNumMail,              ///< `std::string`
  ChangeActiveObjectnumMail,      ///< `bool`
  ChangeActiveImgNoticeLoggined,  ///< `bool`
  ClickBtnPiggyBank,
  ChangeProgressRes1,  ///< `std::string`
  ChangeProgressRes2,  ///< `std::string`
  ChangeProgressRes3,  ///< `std::string`
  ChangeProgressRes4,  ///< `std::string`
  ChangeProgressRes5,  ///< `std::string`
  ChangeProgressRes6,  ///< `std::string`
  ChangeProgressRes7,  ///< `std::string`
  ChangeProgressRes8,
  ChangeProgressRes9,
  clickBtnPreviousWorld,
  clickBtnNextWorld,
  RunEffectGemPiggyBank,
  UpdateTextGembtnPiggy,
  ClickBtnEvent,  ///< `bool`
  ShowRewardEventPopup,
  ShowReviewRewardEvent,
  CloseEventLevelPlay,
  RunEffectCoinGemWin,
  AutoclaimRewardEventMiss,
  WinLevel,
  ShowIntroEvent,
  ShowTutEvent1,
  ShowEventPage,
  ShowEventLeaderB,
  InitCoinTips,  ///< `TipPaid`
  ClickBtnGiftEventLD,
  ShowNumLikeTopbar,  ///< `int`
  SendCoinPriceFood,
  InitCoinPrice,  ///< `DishPaid`
  InitDishDW,     ///< `Vec2`
  RunAnimBtnGiftLeaderBEvent,
  PlusCusEvent,
  ActionCompHideEventReward,  ///< `bool`
  ShowTutEvent2,
  ClickAdsButton,
  ClickTutCupcakeStep1,
  CompCoinFoodGamePlay,  ///< `int`
  ClickTutIFStep1,
  FinishFlyHeart,
  EventSpineBoxReward,
  FlyLikeGameplay,  ///< `Ref<Node>`: the customer's order bubble
  PlusHeart,
  InitFullStar,    ///< `int`
  ChangeLanguage,  ///< `bool`: English stands in for a language that is switched off
  UseBoost12Gamepause,
  ChangeSizeMainCamera,  ///< `int`
  ChangeActiveNoticeMenu,
  PlusCoin,
  PlusGem,
  DestroyPopup,
  ClickItemLockRes,  ///< `bool`
  ShowNavi,
  HideNavi,
  HideCurrentCameraCanvas,
  ActiveDecorate,               ///< `bool`
  animShowbtncloseShop,         ///< `float`
  ActiveWatchAdsTopbarmapCoin,  ///< `bool`
  ShowGameWin,
  PlaySoundOpenFood,
  ClickbtnDoit,
  ChangeOptionItemDecorate,  ///< `DecorationOption`
  ChooseOptionItemDecorate,  ///< `DecorationOption`
  BackMap,
  CompDownBundleDecorate,
  ShowBupbleGemoption,
  EventTutDecorate,
  ChangeActiveNoticeSpin,  ///< `bool`
  AnimCoinTopbar,
  AnimGemTopbar,
  ChangeActiveCoomingSoon,
  InitButtonAds,
  ChangeActiveHandNewWorld,
  BuyExchanceShop,       ///< `int`
  UsingBoost11,          ///< `bool`
  BlockClickChooseDeco,  ///< `bool`
  UpdateQuatinyBoost,
  UpdateBoostGameLost,
  TriggerUpgrade,  ///< `bool`
  ScaleIcontyleTopbar,
  ScaleIconModeTopbar,
  ScaleIconConditionTopbar,
};

}  // namespace game
