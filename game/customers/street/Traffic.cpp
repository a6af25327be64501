/*
 * Runs two endless car loops. CarDonut crosses at a constant size while Update turns its wheels;
 * Careffect shrinks as it drives away, then returns to its start. Their routines begin when the
 * component is enabled.
 */
#include "game/customers/street/Traffic.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

REGISTER_COMPONENT(CarDonut);
REGISTER_COMPONENT(Careffect);

namespace {

constexpr float kSecondsBetweenCars = 5;
constexpr float kDriveOffSeconds = 3;
constexpr int kModels = 3;

}  // namespace

void CarDonut::Describe(Attributes& attributes) {
  attributes.Add("timeRotion", timeRotion)
      .Add("PosLeft", PosLeft)
      .Add("PosRight", PosRight)
      .Add("speedWheel", speedWheel);
}

void CarDonut::Update() {
  // The defaults turn a wheel by 9 * 35 = 315 a second. Since timeRotion is also the crossing
  // time, a longer crossing spins the wheels faster unless speedWheel is lowered.
  for (const Ref<Node>& wheel : wheels) wheel->rotation -= Time::Delta() * timeRotion * speedWheel;
}

Routine CarDonut::Drive() {
  for (Node& car = GetNode();;) {
    const bool leftwards = Random::Range(0, 2) == 1;
    car.position = leftwards ? PosRight : PosLeft;
    car.scale.x = leftwards ? -car.scale.y : car.scale.y;
    co_await Tween().Move(leftwards ? PosLeft : PosRight, timeRotion).Ease(Ease::Linear);
    co_await Seconds(kSecondsBetweenCars);
  }
}

void Careffect::Describe(Attributes& attributes) {
  attributes.Add("startPonit", startPonit)
      .Add("endPoint", endPoint)
      .Add("_scaleBegin", _scaleBegin)
      .Add("_scaleEnd", _scaleEnd);
}

Routine Careffect::MoveCar() {
  // The first car leaves at once; later ones wait five seconds at the start, already reset to full
  // size.
  for (float wait = 0;; wait = kSecondsBetweenCars) {
    GetNode().position = startPonit;
    GetNode().SetScale(_scaleBegin);
    co_await Seconds(wait);
    _Objskeleton->Loop("car-" + std::to_string(Random::Range(1, kModels + 1)));
    // Runs alongside the move for the same time, so the car reaches its final size at endPoint.
    Tween().Scale(_scaleEnd, kDriveOffSeconds).Ease(Ease::Linear);
    co_await Tween().Move(endPoint, kDriveOffSeconds).Ease(Ease::Linear);
  }
}

}  // namespace game
