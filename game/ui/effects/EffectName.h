#pragma once

/// What to ask `EffectController` for. Each is a child of
/// content/templates/Effects/EffectDatas.xml, under the name that its pooled copy has.
namespace game::EffectName {

// Bursts, for `RunEffectTransForm`.
inline constexpr char EffectDefaul[] = "EffectComplete(Clone)";
inline constexpr char EffectStar[] = "EffectStar(Clone)";
inline constexpr char EffectHeart[] = "EffectHeart(Clone)";
inline constexpr char EffectCollectCoin[] = "EffectCoin(Clone)";
inline constexpr char EffectCoinSingle[] = "EffectCoinSingle(Clone)";
inline constexpr char EffectSmoke[] = "EffectSmoke(Clone)";
inline constexpr char EffectLightYellow[] = "EffectLightYellow(Clone)";
inline constexpr char EffectBufterFly[] = "EffectButterflies(Clone)";
inline constexpr char EffectDiamon[] = "EffectDiamonds(Clone)";
inline constexpr char EffectDolar[] = "EffectDollar(Clone)";
inline constexpr char EffectKeyOutline[] = "keyoutline(Clone)";
inline constexpr char EffectCardOutline[] = "Cardoutline(Clone)";

// Notes that drift down across the whole screen from above its top edge.
inline constexpr char EffectLiveMusic1[] = "EffectLiveMusic1(Clone)";
inline constexpr char EffectLiveMusic2[] = "EffectLiveMusic2(Clone)";

// Trails, to fly beside something.
inline constexpr char EffectPoint[] = "EffectPoint(Clone)";
inline constexpr char EffectPointV3[] = "EffectPointV3(Clone)";
inline constexpr char EffectKey[] = "EffectKey(Clone)";
inline constexpr char EffectPointDishDW[] = "EffectPointDishDW(Clone)";
inline constexpr char EffectLineLight[] = "EffectLineCoin(Clone)";
inline constexpr char EffectFollowLine[] = "EffectfollowLine(Clone)";
inline constexpr char EffectFollowLineV2[] = "EffectFollowLineV2(Clone)";
inline constexpr char EffectLineBoost[] = "EffectLineBoost(Clone)";
inline constexpr char EffectLineKeyCard[] = "EffectLineKeyCard(Clone)";

// Icons that fly.
inline constexpr char CoinFly[] = "CoinFly(Clone)";
inline constexpr char GemFly[] = "GemFly(Clone)";
inline constexpr char KeyFly[] = "KeyFly(Clone)";
inline constexpr char CardFly[] = "CardFly(Clone)";
inline constexpr char CupcakeFly[] = "CupcakeFly(Clone)";
inline constexpr char intHeartFly[] = "intHeartFly(Clone)";  ///< The infinite heart.
inline constexpr char NomalHeartFly[] = "nomaltHeartFly(Clone)";

}  // namespace game::EffectName
