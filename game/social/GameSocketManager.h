#pragma once

namespace game {

/// The channel to the player's team.
class GameSocketManager {
 public:
  static void SendRequestBoost(int boost_id);
};

}  // namespace game
