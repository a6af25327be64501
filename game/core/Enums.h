#pragma once

#include "game/core/BoostType.h"

namespace game {

/// Which kind of scene is showing.
enum class STATUSGAME { SceneDownload, SceneMap, SceneGamePlay, SceneDecorate };

/// The goals and the conditions that a stage can have.
enum class LEVEL_TYPE { NONE, COIN, LIKE, DISH, NO_BURN, NO_RECYLE, NO_CUSTOMER_LEAVE, COMBO };

/// The kind of player that remote configuration predicts.
enum class PredictionRemote { DEFAULT, MORE_ADS, MORE_IAP };

}  // namespace game
