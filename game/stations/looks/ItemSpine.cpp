/*
 * Builds the names of a skeleton's skin and animations from patterns and item levels, and plays
 * them. Enabling sets the skin and starts the idle animation, a tap plays its own animation with
 * the idle one queued behind it, and SetWorking switches between two loops. A pattern left empty
 * turns its part off.
 */
#include "game/stations/looks/ItemSpine.h"

#include "engine/skeleton/Skeleton.h"
#include "game/stations/looks/Look.h"

namespace game {

REGISTER_COMPONENT(ItemSpine);

void ItemSpine::Describe(Attributes& attributes) {
  attributes.Add("items", items).Add("idle", idle).Add("tap", tap).Add("working", working);
  attributes.Add("levelSkin", levelSkin);
}

void ItemSpine::OnEnabled() {
  Skeleton& skeleton = GetNode().Require<Skeleton>();
  if (!levelSkin.empty()) skeleton.SetSkin(LookName(levelSkin, items));
  if (idle.empty()) return;
  skeleton.startingAnimation = LookName(idle, items);
  skeleton.Initialize();
}

void ItemSpine::PlayItemClickEffect(float timeScale) {
  if (tap.empty()) return;
  Skeleton& skeleton = GetNode().Require<Skeleton>();
  skeleton.Play(LookName(tap, items)).timeScale = timeScale;
  if (!idle.empty()) skeleton.AddAnimation(0, LookName(idle, items), true);
}

void ItemSpine::ClickRecycle() {
  constexpr float kGulpSpeed = 2;
  PlayItemClickEffect(kGulpSpeed);
}

void ItemSpine::SetWorking(bool isWorking) {
  if (working.empty()) return;
  Skeleton& skeleton = GetNode().Require<Skeleton>();
  const std::string name = LookName(isWorking ? working : idle, items);
  // Asking again for the state already on show leaves the loop running instead of starting it
  // over.
  if (skeleton.AnimationName() != name) skeleton.Loop(name);
}

}  // namespace game
