#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/RunValue.h"

/// The shape of the display, and what screens leave for one another.
namespace game::GameSetting {

/// The display is more than twice as wide as high, or has a notch.
inline bool& isIphoneX = RunValue(false);
/// The display has a tablet's proportions.
inline bool& isSceneIPAD = RunValue(false);

inline constexpr int MinSizeCamera = 5;
inline constexpr int MaxSizeCamera = 100;
inline bool& isMinSizeCamera = RunValue(true);

/// The coins that the map's top bar last showed, and counts on from.
inline int& PlayerCoins = RunValue(0);
/// The boost whose popup reopens when the gem shop closes; 0 for none.
inline int& isShowPopupBoost = RunValue(0);

/// The achievement notice is on screen; offers that would cover it make way.
inline bool& achievementNoticeShows = RunValue(false);
/// Which popup made way for the achievement notice last: 3 the customer's video, 4 the helper
/// pack, 10 the piggy bank.
inline int& madeWayForAchievementNotice = RunValue(0);

inline constexpr std::array<engine::Color, 20> badgeColor = [] {
  constexpr auto Hex = [](uint32_t rgb) { return engine::Color::Hex(rgb); };
  return std::array{Hex(0xFE2D7E), Hex(0xFFB437), Hex(0xB9FF13), Hex(0x5FD0F2), Hex(0xDC52FF),
                    Hex(0xFF342D), Hex(0xFED138), Hex(0x90F501), Hex(0x608BF1), Hex(0xFF52F9),
                    Hex(0xFF6452), Hex(0xFDFE0A), Hex(0x3CDF62), Hex(0x7252FF), Hex(0xFF52AB),
                    Hex(0xFF8F53), Hex(0xD9FF20), Hex(0x3CDECF), Hex(0xA853FF), Hex(0xFF5270)};
}();

}  // namespace game::GameSetting
