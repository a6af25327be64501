/*
 * Shows the level's coins, moves them to a target and then has the enclosing win screen pay them,
 * about 1.5 seconds in all.
 */
#include "game/level/result/RanDomRewardVideo.h"

#include "engine/text/Label.h"
#include "game/core/setting/LevelState.h"
#include "game/level/result/GameWin.h"

namespace game {
namespace {

constexpr float kBeat = 0.5f;

}  // namespace

REGISTER_COMPONENT(RanDomRewardVideo);

Routine RanDomRewardVideo::Move() {
  numberCoin->SetText(std::to_string(GameSetting::Current_Coins));
  co_await Seconds(kBeat);
  co_await Tween().MoveWorld(_target->WorldPosition(), kBeat);
  co_await Seconds(kBeat);
  // Outside a win screen nothing is paid.
  if (auto* win = GetNode().GetInParents<GameWin>()) win->PlayTextDoubleCoins();
  SetActive(false);
}

}  // namespace game
