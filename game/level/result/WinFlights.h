#pragma once

#include "game/core/Engine.h"
#include "game/core/EventName.h"

namespace game {

struct Sound;

/// Closes the win screen: the results fade, and their coins and gems fly into the balances.
class WinFlights final : public Component {
 public:
  /// Both have been paid already.
  Routine FlyCoinGem(int coins, int gems);

 private:
  void Fly(Node& icon, const Node& target, EventName landed, const Sound& landing);
  Routine FlyClones(Ref<Node> icon, Vec2 start, Vec2 end);
  void Lift(Node& flier, const Node& icon);

  BoundList<Node> GroupobjHide{this, "GroupobjHide"};
  Bound<Node> imgCoins{this, "imgCoins"};
  Bound<Node> imgGems{this, "imgGems"};
  Bound<Node> imgCoinfly{this, "imgCoinfly"};
  Bound<Node> imgGemfly{this, "imgGemfly"};
};

}  // namespace game
