/*
 * Gives OnConvert an empty body, so calling it changes nothing.
 */
#include "game/rewards/ConvertCoinToGem.h"

namespace game {

void ConvertCoinToGem::OnConvert(int, int) {}

}  // namespace game
