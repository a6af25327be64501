#pragma once

#include <string>
#include <vector>

#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// What the store's packs hold. "Sales" is a pack's sale version, "Save" and "More" are the
/// percentages on its badge, "lstBoost" lists boost numbers and "Quatity" says how many of each.
/// Infinite hearts are in minutes.
namespace game::GameSetting {

inline constexpr int kGemPackCount = 8;
inline auto& GemsPack = RunValue<Numbered<int, kGemPackCount>>();
inline auto& GemsPackSales = RunValue<Numbered<int, kGemPackCount>>();
inline auto& SavePack = RunValue<Numbered<int, kGemPackCount>>();
inline auto& infinityHeartGemPack = RunValue<Numbered<int, kGemPackCount>>();

inline int& GemsPackNew = RunValue(0);
inline int& GemsPackSalesNew = RunValue(0);
inline int& SavePackNew = RunValue(0);
inline int& infinityHeartGemPackNew = RunValue(0);

inline constexpr int kComboPackCount = 6;
inline auto& CoinsComboSales = RunValue<Numbered<int, kComboPackCount>>();
inline auto& GemsComboSales = RunValue<Numbered<int, kComboPackCount>>();
inline auto& QuatityBoostCombo = RunValue<Numbered<int, kComboPackCount>>();
inline auto& lstBoostCombo = RunValue<Numbered<std::vector<int>, kComboPackCount>>();
inline auto& infinityHeartComboPack = RunValue<Numbered<int, kComboPackCount>>();

inline int& CoinsStarterPack = RunValue(0);
inline int& GemStarterPack = RunValue(0);
inline int& QuatityBoostStarterPack = RunValue(0);
inline auto& lstBoostStarterPack = RunValue<std::vector<int>>();
inline int& MoreStarterPack = RunValue(0);

inline int& CoinSpecialOffer = RunValue(0);
inline int& GemSpecialOffer = RunValue(0);
inline int& QuatityBoostSpecial = RunValue(0);
inline auto& lstBoostSpecial = RunValue<std::vector<int>>();
inline int& MoreSpecialPack = RunValue(0);

inline int& CoinMegaPack = RunValue(0);
inline int& GemMegaPack = RunValue(0);
inline int& QuatityBoostMegaPack = RunValue(0);
inline auto& lstBoostMegaPack = RunValue<std::vector<int>>();
inline int& MoreMegaPack = RunValue(0);

inline int& GemHelperPack = RunValue(0);
inline int& QuatityBoostHelperPack = RunValue(0);
inline int& HP_TypeBoost = RunValue(0);  ///< The boost that the helper pack holds at present.

inline int& GemsSeasonPass = RunValue(0);

// The two starter kits.
inline auto& P_Name = RunValue<Numbered<std::string, 2>>();
inline auto& P_Coin = RunValue<Numbered<int, 2>>();
inline auto& P_Gem = RunValue<Numbered<int, 2>>();
inline auto& P_TimeSale = RunValue<Numbered<int, 2>>();
inline auto& P_SaleOffer = RunValue<Numbered<int, 2>>();
inline auto& QuantityBoostKit = RunValue<Numbered<int, 2>>();
inline auto& lstBoostStarterKit = RunValue<Numbered<std::vector<int>, 2>>();

// The limited bundle.
inline auto& Title1 = RunValue<std::string>();
inline int& B1_Gem = RunValue(0);
inline int& QuatityBoostBundle = RunValue(0);
inline auto& lstBoostBundle = RunValue<std::vector<int>>();

}  // namespace game::GameSetting
