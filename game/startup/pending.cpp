/*
 * Answers that loading is done and ignores requests to download.
 */
#include "game/startup/LoadingController.h"

namespace game {

bool LoadingController::CheckLoading() const { return true; }
void LoadingController::Download(int) {}

}  // namespace game
