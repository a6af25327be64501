#pragma once

#include "game/ui/popup/UIController.h"

namespace game {

/// Cards pay for decorating the resort. They are always earned and saved, but are not shown to a
/// player who has nowhere to spend them.
inline bool AreCardsShown() { return UIController::InitMissionNew.Exists(); }

}  // namespace game
