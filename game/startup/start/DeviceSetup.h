#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace game {

// How the game fits itself to the machine as it starts.

int FrameRateForMemory(int megabytes);
/// Sets `GameSetting::isSceneIPAD` and `isIphoneX`.
void OnCheckIPADDevice(engine::Vec2 screen);
/// The language that the player chose, else the system's if it is on offer, else English.
void OnSetDefaultLanguage();

}  // namespace game
