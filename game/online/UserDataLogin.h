#pragma once

#include "game/core/Engine.h"

namespace game {

/// Logs the player in when the map opens: a first login for a player the server does not know
/// yet, otherwise the start of the save push and, once a game, the read of the network's friends.
/// While offline it asks again every second.
class UserDataLogin final : public Component {
 private:
  void OnStarted() override { Decide(); }
  void Decide();
};

}  // namespace game
