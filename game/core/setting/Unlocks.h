#pragma once

/// The levels at which features open, counted across the worlds.
namespace game::GameSetting {

inline constexpr int LEVEL_UNLOCK_RATE = 0;
inline constexpr int LEVEL_UNLOCK_WATCH_ADS = 1;
inline constexpr int LEVEL_UNLOCK_MAIL = 1;
inline constexpr int LEVEL_UNLOCK_STARTER_KITS = 5;
inline constexpr int LEVEL_UNLOCK_DECORATE = 5;
inline constexpr int LEVEL_UNLOCK_CUPCAKE = 7;
inline constexpr int LEVEL_UNLOCK_ADS_INTERTISAL = 11;
inline constexpr int LEVEL_UNLOCK_SP = 11;  ///< Starter packs.
inline constexpr int LEVEL_AUTOSHOW_UPGRADE = 11;
inline constexpr int LEVEL_UNLOCK_X2COIN_GAMEWIN = 15;
inline constexpr int LEVEL_UNLOCK_SSP = 15;  ///< The season pass.
inline constexpr int LEVEL_UNLOCK_SOCIAL = 22;

}  // namespace game::GameSetting
