#pragma once

#include <optional>

#include "game/core/Engine.h"

namespace game {

class ItemClickBase;
class StorageBase;

/// Everything that a tutorial can point at. The table "Tutorials" stores these numbers.
// clang-format off
enum class PosTarget {
  NONE,
  // Plates, order bubbles and stations, each by the name of its place.
  STORAGE1, STORAGE2, STORAGE3, STORAGE4, STORAGE5, STORAGE6,
  BAR1 = 7, BAR2, BAR3, BAR4,
  PAN1 = 11, PAN2, PAN3, PAN4, PAN5, PAN6,
  POINT1 = 17, POINT2, POINT3, POINT4, POINT5, POINT6, POINT7, POINT8, POINT9, POINT10,
  POINT11, POINT12, POINT13, POINT14, POINT15, POINT16, POINT17, POINT18, POINT19, POINT20,
  // No restaurant has these places.
  RECYCLE = 37, SNACK, BANHKEM1, SOUP, TRAYSOUP, COFFEE1, COFFEE2, COFFEE3, CONCHAS,
  MACHINECONCHAS, SAUSAGE, PAYMENT,
  COCNUOC = 49,  ///< The first cup.
  modeTopBar = 50, typeTopBar, coditionTopbar, ComboTopbar, coinTips, timeWait, cupCakeGamePlay,
  comboMax, ButtonNeedMore, TxtCoinTopBar,
  Level2 = 60, Level4, ButtonPlay, TextHeart, TextTimeHeart, ButtonShop, ButtonBoot, ButtonBuyBoot,
  ButtonTapGem, ButtonUpgradeLS,
  ItemUpgrade = 70, ClickUpgrade, LevelCupcake, LevelX2, LevelPatience, ButtonDecorate, BoostX2,
  cusPatience, btnPatience, LevelReplay,
  LevelFastCooking = 80, LevelNofire, BoostNofire, BoostFastCooking, LevelBootDouble, BoostDouble,
  ButtonNSC, tabCarrot, ButtonCloseUpgrade, ButtonSocial,
  BtnJoinTeam = 90, BtnRankSocial, btnTopPlayers, btnAskHeartSocial, btnMissionDecorate,
  btnDoItMission, btnChoose, btnBackMapDecorate, FirstMission, GiftDaily1,
  imgCoinTopbar = 100, btnExchangeCoin, LevelBoost4, LevelBoost11, LevelBoost12, Boost11, Boost12,
  Boost4, weeklyGift, dailyGift,
  btnDaily = 110, freeSSP, lockSSP, QuestionSSP,
};
// clang-format on

/// Null unless it is showing.
Node* FindTarget(PosTarget target);
/// What it covers, in world units. Nothing unless it is showing.
std::optional<Rect> TargetArea(PosTarget target);

/// The number, in the current world, of the level that a target on the map stands for.
std::optional<int> LevelOfTarget(PosTarget target);
/// These two are absent unless the restaurant on show uses the place of that name.
Ref<ItemClickBase> StationOfTarget(PosTarget target);
Ref<StorageBase> PlateOfTarget(PosTarget target);

}  // namespace game
