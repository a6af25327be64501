/*
 * Moves the sign between its hanging place at height 0 and a raised one, and turns it over by
 * squeezing its width to nothing and back. `Drop` and `Lift` both begin with `Interrupt`, so a new
 * order takes over wherever the last one stopped.
 */
#include "game/level/hud/ShopSign.h"

#include "engine/ui/Image.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kRaisedY = 200;
constexpr float kTravelSeconds = 0.5f;
constexpr float kHalfTurnSeconds = 0.15f;
constexpr float kReadingSeconds = 1;

}  // namespace

REGISTER_COMPONENT(ShopSign);

void ShopSign::Drop() {
  Interrupt();
  Tween().MoveY(0, kTravelSeconds).Ease(Ease::OutBack);
  AudioManage::PlayTimeUpSound();
}

void ShopSign::Lift(Action lifted) {
  Interrupt();
  StartRoutine(TurnAndRise(std::move(lifted)));
}

void ShopSign::Interrupt() {
  StopAllRoutines();
  Tween().KillAll();
  GetNode().SetScale(1);
  ShowSide(false);
}

Routine ShopSign::TurnAndRise(Action lifted) {
  co_await Tween().ScaleX(0, kHalfTurnSeconds);
  // Swapped while the sign has no width, so the change isn't seen.
  ShowSide(true);
  co_await Tween().ScaleX(1, kHalfTurnSeconds);
  co_await Tween().MoveY(kRaisedY, kTravelSeconds).Delay(kReadingSeconds);
  // A `Drop` that cuts the lift short also drops this call.
  lifted();
}

void ShopSign::ShowSide(bool open) {
  board->SetSprite(open ? "ui/sign-open" : "ui/sign-closed");
  Close_txt->SetTerm(open ? "Open" : "Close");
}

}  // namespace game
