#pragma once

namespace game {

class CustomerObject;

/// Pays for what has been served so far. Whoever is not angry at the last dish also tips, once the
/// player has come far enough. The moods are those at the moment of serving.
void CaculatorCoin(CustomerObject& customer, bool isSad, bool isAngry);

}  // namespace game
