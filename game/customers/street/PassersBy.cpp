/*
 * Keeps strollers passing: ManageAI shows one at random, and showing it starts a walk that ends by
 * hiding it, ready for another turn.
 */
#include "game/customers/street/PassersBy.h"

#include "game/core/setting/Stage.h"

namespace game {

REGISTER_COMPONENT(CusAI);
REGISTER_COMPONENT(ManageAI);

Routine CusAI::Stroll() {
  const bool leftwards = Random::Range(0, 2) == 1;
  const int timeWalk = Random::Range(15, 20);
  Node& node = GetNode();
  // Mirrors from scale.y, which stays unchanged; negating scale.x itself would undo the last
  // walk's mirroring.
  node.scale.x = leftwards ? -node.scale.y : node.scale.y;
  node.position = (leftwards ? targetEnd : targetBegin)->position;
  co_await Seconds(0.5f);
  co_await Tween()
      .Move((leftwards ? targetBegin : targetEnd)->position, timeWalk)
      .Ease(Ease::Linear);
  SetActive(false);
}

Routine ManageAI::Spawn() {
  for (;;) {
    LstCus[Random::Range(0, LstCus.Size())]->SetActive(true);
    co_await Seconds(Random::Range(10, 15));
    co_await Until([] { return GameSetting::CUS_NUM > 0; });
  }
}

}  // namespace game
