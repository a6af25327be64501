/*
 * Fills the cups of a drink machine one at a time. `PlayAnimRot` picks an empty cup and stores it
 * in `idCup`, the spout flies there if the machine has one, and switching the clock on starts the
 * pour. When the time is up, `Cooking` marks the cup full and looks for the next, and taking a cup
 * sets the same search going again.
 */
#include "game/stations/clocks/ClockJuice.h"

#include "engine/skeleton/Skeleton.h"
#include "game/stations/effects/ClockEffect.h"
#include "game/stations/looks/Look.h"
#include "game/stations/sounds/ManageSoundPan.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(ClockJuice);

namespace {

constexpr float kSpoutSeconds = 0.1f;
constexpr float kPouringAngle = -45;

}  // namespace

void ClockJuice::Describe(Attributes& attributes) {
  ClockBase::Describe(attributes);
  attributes.Add("machine", machine).Add("drink", drink).Add("spoutOffset", spoutOffset);
  attributes.Add("empty", empty).Add("filling", filling).Add("full", full);
}

float ClockJuice::CookSeconds() const { return CookSecondsOf(CurrentItem(machine)); }

Skeleton& ClockJuice::Cup(int index) const {
  return *Ref{FriedFood[index]->GetInChildren<Skeleton>()};
}

void ClockJuice::PlayAnimRot() {
  for (int i = 0; i < FriedFood.Size() && !idCup; ++i) {
    if (LstCoffee[i] || !FriedFood[i]->IsActive()) continue;
    // Has to be set before the clock is switched on, because `SetData` reads it. It also ends the
    // loop.
    idCup = i;
    if (!spout) return SetActive(true);
    // The spout moves in the space of its parent, so the cup's world position is converted first.
    const Vec2 cup = spout->GetNode().Parent()->WorldToLocal(FriedFood[i]->WorldPosition());
    MoveSpout(cup + spoutOffset, kPouringAngle, [this] { EnableAnimRot(); });
  }
}

void ClockJuice::EnableAnimRot() {
  SetActive(true);
  spout->Loop(LookName("lv#-active", {machine}));
}

void ClockJuice::SetData() {
  GetNode().Require<ClockEffect>().OnPlayEffect1();
  TrackEntry& fill = Cup(idCup.value()).Play(LookName(filling, {drink}));
  // Stretches the animation over the cook time: one of 3 seconds with a `TimeCook` of 6 plays at
  // half speed.
  fill.timeScale = fill.Duration() / TimeCook;
  sounds->CheckPlaySound(*this, &AudioManage::PlayDrinkBeginSound);
}

void ClockJuice::Cooking() {
  LstCoffee[idCup.value()] = true;
  Cup(*idCup).Loop(LookName(full, {drink}));
  idCup.reset();
  sounds->CheckStopSound();
  // Switched off before the next cup is chosen, so that switching on again starts a fresh run
  // through `OnEnabled`.
  SetActive(false);

  PlayAnimRot();
  // Still no cup chosen means that all those in use are full, so the spout goes back to rest.
  if (spout && !idCup) DisableAnimRot();
}

void ClockJuice::DisableAnimRot() {
  spout->Loop(LookName("lv#-idle", {machine}));
  MoveSpout(Vec2{0}, 0, {});
}

void ClockJuice::MoveSpout(Vec2 to, float angle, Action arrived) {
  Tween(spout).KillAll();
  Tween(spout).Rotate(angle, kSpoutSeconds).IgnoreTimeScale();
  Tween(spout).Move(to, kSpoutSeconds).IgnoreTimeScale().OnComplete(std::move(arrived));
}

void ClockJuice::TakePortion(int index) {
  ClockBase::TakePortion(index);
  Cup(index).Play(LookName(empty, {drink}));
  // Does nothing while another cup is being filled; this one is then found when that pour ends.
  PlayAnimRot();
}

}  // namespace game
