/*
 * Keeps an inactive copy of each effect template under the scene's "ParentEffect", and shows an
 * effect by cloning that entry. A flight moves the clone by a tween or by a routine of this
 * component. On arrival `Landing` stops its particles, schedules its removal and calls the
 * handler. The controller is a persistent singleton but its pool hangs in the scene, so the pool
 * is built anew on each `SwitchScene`.
 */
#include "game/ui/effects/EffectController.h"

#include <algorithm>

#include "engine/particles/Particles.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"

namespace game {
namespace {

constexpr float kTrailLinger = 0.5f;  ///< Seconds, after a straight flight.

// The icons of a reward flight.
constexpr float kIconOpacity[] = {1, 0.75f, 0.5f};
constexpr float kIconStartScale = 0.7f;
constexpr float kIconEndScale = 0.3f;
constexpr float kBurstShrinkSeconds = 3.5f;
constexpr float kBurstGap = 0.1f;
constexpr float kBurstSoundDelay = 2;

/// The haze and the sparks behind an icon, by `TrailColour` from `Coin` on.
constexpr Color kTrailColours[][2] = {
    {{1, 0.927f, 0.1179f, 0.4705f}, {1, 0.9728f, 0, 1}},
    {{1, 0.1176f, 0.8815f, 0.4705f}, {1, 0, 0.8548f, 1}},
    {{0.9686f, 0.3882f, 0.3176f, 0.4705f}, {1, 0.1321f, 0, 1}},
};
constexpr float kArcEndScale = 0.5f;
constexpr float kArcEndOpacity = 0.5f;

/// Effects whose particles are given a second more to fade. An icon vanishes meanwhile.
struct SlowEnding {
  std::string_view effect;
  bool vanishes;
};

constexpr SlowEnding kSlowEndings[] = {
    {EffectName::EffectPointV3, false}, {EffectName::EffectFollowLineV2, false},
    {EffectName::CoinFly, true},        {EffectName::GemFly, true},
    {EffectName::intHeartFly, true},
};

// Removes a copy after `seconds`, or a second later for the effects in `kSlowEndings`. A `CoinFly`
// that lands with no linger is scaled to 0 at once but destroyed only after 1 second, which leaves
// its trail time to fade.
void DesTroyEffect(Node& copy, float seconds) {
  for (const SlowEnding& ending : kSlowEndings) {
    if (!copy.name.starts_with(ending.effect)) continue;
    seconds += 1;
    if (!ending.vanishes) continue;
    // A scale tween may still be running, such as the one from `Shrink`, and would make the icon
    // visible again.
    Tween(copy).KillAll();
    copy.SetScale(0);
  }
  copy.Destroy(seconds);
}

void DestroyWhenPlayed(Node& copy) {
  const Particles* particles = copy.Get<Particles>();
  // A particle born at the very end still lives its full life: 2 seconds of emission and a longest
  // life of 1.5 make 3.5. A copy without particles of its own gets 0.
  DesTroyEffect(copy, particles ? particles->Duration() + particles->LongestLife() : 0);
}

/// The handler of a flight whose copy is done with once it has arrived.
Action Landing(Ref<Node> copy, float linger, Action action) {
  return [=] {
    // `SpawnTrail` made the particles repeat, so they have to be stopped explicitly.
    for (const Ref<Particles>& particles : copy->AllInChildren<Particles>()) particles->Stop();
    DesTroyEffect(*copy, linger);
    if (action) action();
  };
}

void Shrink(Node& icon, float fromScale, float seconds) {
  icon.SetScale(fromScale);
  Tween(icon).Scale(kIconEndScale, seconds);
}

}  // namespace

REGISTER_COMPONENT(EffectController);

void EffectController::Describe(Attributes& attributes) {
  attributes.Add("RunEffectPiggy", RunEffectPiggy).Add("RunEffectCoingemWin", RunEffectCoingemWin);
}

void EffectController::OnCreated() {
  SingletonPersistent::OnCreated();
  // A second controller must not listen, or every scene switch would fill two pools.
  if (!IsTheInstance()) return;
  EventDispatcher::AddListener(EventName::SwitchScene, this, &EffectController::LoadCanvas);
}

void EffectController::OnStarted() {
  // A `SwitchScene` may have filled the pool already, and filling it again would double every
  // entry.
  if (IsTheInstance() && EffectPool.empty()) FillPool();
}

void EffectController::LoadCanvas() {
  EmptyPool();
  FillPool();
}

void EffectController::ReloadCanvas() {
  // This has to come before the routine starts, because `EmptyPool` stops all routines, including
  // that one.
  EmptyPool();
  StartRoutine(IEReLoadCanvas());
}

Routine EffectController::IEReLoadCanvas() {
  // While the old scene's node exists, `Scenes::Find` could return it again and the new pool would
  // go down with it. If `SwitchScene` comes during the wait, `LoadCanvas` stops this routine and
  // fills the pool itself.
  co_await Until([&] { return !ParentEffect; });
  FillPool();
}

void EffectController::EmptyPool() {
  // Delayed flights, bursts and flights along `Flights` are routines of this component. They end
  // here without calling their handlers, and a caller's own node stays where it had got to.
  StopAllRoutines();
  for (const Ref<Node>& entry : std::exchange(EffectPool, {})) {
    // Entries become null when their scene has already taken them along.
    if (entry) entry->Destroy();
  }
}

void EffectController::FillPool() {
  ParentEffect = Scenes::Find("ParentEffect");
  // The pool then stays empty, so `Spawn` returns null and effects are skipped.
  if (!ParentEffect || Scenes::ActiveName() == "DownloadData") return;
  for (const Node* effect : EffectDatas->Children()) {
    Node& entry = Instantiate(*effect, ParentEffect.Get());
    entry.SetActive(false);
    EffectPool.emplace_back(entry);
  }
}

Node* EffectController::FindEntry(std::string_view name) const {
  const auto found = std::ranges::find_if(
      EffectPool, [&](const Ref<Node>& entry) { return entry && entry->name == name; });
  return found == EffectPool.end() ? nullptr : found->Get();
}

Node& EffectController::GetObjectInited(std::string_view name) {
  const Node* entry = FindEntry(name);
  if (!entry) throw BadValue{name, "the name of a pooled effect"};
  return Instantiate(*entry, ParentEffect.Get());
}

Node* EffectController::Spawn(std::string_view name, Vec2 position) {
  if (!FindEntry(name)) return nullptr;
  Node& copy = GetObjectInited(name);
  // Placed before it is switched on, so that it doesn't show at the template's position first.
  copy.SetWorldPosition(position);
  copy.SetActive(true);
  return &copy;
}

Node* EffectController::SpawnTrail(std::string_view name, Vec2 position) {
  Node* copy = Spawn(name, position);
  // Only particles on the copy itself are made to repeat, not those of its children.
  if (Particles* particles = copy ? copy->Get<Particles>() : nullptr) particles->repeat = true;
  return copy;
}

void EffectController::RunEffectTransForm(Vec2 posShow, std::string_view name, const Action& action,
                                          bool isDestroy) {
  Node* copy = Spawn(name, posShow);
  if (!copy) return;
  // Without `isDestroy` the copy stays under `ParentEffect`, and the caller gets no reference to
  // it.
  if (isDestroy) DestroyWhenPlayed(*copy);
  if (action) action();
}

void EffectController::RunEffectRectTransForm(Vec2 posShow, std::string_view name,
                                              const Action& action, bool isDestroy) {
  // The node's own transform turns canvas units into world units, so it must exist before `Spawn`
  // gets to check the pool.
  if (ParentEffect) RunEffectTransForm(ParentEffect->ToWorld() * posShow, name, action, isDestroy);
}

void EffectController::RunEffect(const Node& posShow, std::string_view name, const Action& action,
                                 bool isDestroy) {
  RunEffectTransForm(posShow.WorldPosition(), name, action, isDestroy);
}

void EffectController::MoveEffectDotween(std::string_view name, Vec2 posBegin, Vec2 posEnd,
                                         float time, float delayShow, Action action) {
  Node* copy = SpawnTrail(name, posBegin);
  Tween(copy)
      .MoveWorld(posEnd, time)
      .Delay(delayShow)
      .OnComplete(Landing(copy, kTrailLinger, std::move(action)));
}

void EffectController::MoveEffect(std::string_view name, Vec2 posBegin, Vec2 posEnd, float duration,
                                  float timeWait, Action action) {
  // The name is copied into a string because the caller's view may no longer be valid when the
  // wait is over.
  StartRoutine(
      FlyAfter(timeWait, std::string{name}, posBegin, posEnd, duration, std::move(action)));
}

Routine EffectController::FlyAfter(float timeWait, std::string name, Vec2 posBegin, Vec2 posEnd,
                                   float duration, Action action) {
  co_await Seconds(timeWait);
  MoveEffectDotween(name, posBegin, posEnd, duration, 0, std::move(action));
}

void EffectController::MoveEffectDoJump(std::string_view name, Vec2 posBegin, Vec2 posEnd,
                                        float jumpower, int numjump, float duration,
                                        Action action) {
  Node* copy = SpawnTrail(name, posBegin);
  Tween(copy)
      .JumpWorld(posEnd, jumpower, numjump, duration)
      .OnComplete(Landing(copy, kTrailLinger, std::move(action)));
}

void EffectController::MoveEffectParabol(std::string_view name, Vec2 posBegin, Vec2 posEnd,
                                         float speed, float arcHeight, float linger,
                                         Action action) {
  Node* copy = SpawnTrail(name, posBegin);
  MoveObjectParabolBasic(copy, posBegin, posEnd, speed, arcHeight,
                         Landing(copy, linger, std::move(action)));
}

void EffectController::MoveObjectALamDepZai(std::string_view name, Vec2 posBegin, Vec2 posEnd,
                                            float speed, float arcHeight, Action action) {
  StartRoutine(FlyBurst(std::string{name}, posBegin, posEnd, speed, arcHeight, std::move(action)));
}

// The icons start 0.1 seconds apart, and the second sound comes 3 * 0.1 + 2 = 2.3 seconds after
// the first, however long the flights take. With an unknown name the sounds still play.
Routine EffectController::FlyBurst(std::string name, Vec2 posBegin, Vec2 posEnd, float speed,
                                   float arcHeight, Action action) {
  AudioManage::PlayClickGem();
  for (const float opacity : kIconOpacity) {
    if (Node* icon = Spawn(name, posBegin)) {
      icon->opacity = opacity;
      Shrink(*icon, name == EffectName::CoinFly ? 1 : kIconStartScale, kBurstShrinkSeconds);
      // `action` is copied rather than moved, since each of the three landings needs it.
      MoveObjectParabolBasic(icon, posBegin, posEnd, speed, arcHeight, Landing(icon, 0, action));
    }
    co_await Seconds(kBurstGap);
  }
  co_await Seconds(kBurstSoundDelay);
  AudioManage::PlayRunGem();
}

void EffectController::MoveEffectDuration(std::string_view name, Vec2 posBegin, Vec2 posEnd,
                                          float duration, Action action, TrailColour colour) {
  Node* copy = Spawn(name, posBegin);
  if (!copy) return;
  // An icon carries its trail unlit, since it also flies without one.
  for (int i = 0; i < std::min(copy->ChildCount(), 2); ++i) {
    Particles* trail = copy->Child(i).Get<Particles>();
    if (!trail) continue;
    // `AsDrawn` is 0 and has no row, so `Coin` (1) reads row 0 and `Heart` (3) row 2.
    if (colour != TrailColour::AsDrawn)
      trail->color = kTrailColours[static_cast<int>(colour) - 1][i];
    trail->SetActive(true);
  }
  // Fade and shrinking last as long as the flight, so the icon arrives at half opacity and a scale
  // of 0.5.
  Tween(copy).Opacity(kArcEndOpacity, duration).Ease(Ease::Linear);
  Tween(copy).Scale(kArcEndScale, duration).Ease(Ease::Linear);
  MoveFood(copy, posBegin, posEnd, duration, Landing(copy, 0, std::move(action)));
}

void EffectController::MoveFood(Ref<Node> food, Vec2 start, Vec2 end, float duration, Action action,
                                bool isDestroy) {
  MoveReward(food, start, end, duration, std::move(action), isDestroy);
}

void EffectController::MoveReward(Ref<Node> reward, Vec2 start, Vec2 end, float duration,
                                  Action action, bool isDestroy, float timeDelayDestroy) {
  StartRoutine(Flights::Arc(reward, start, end, duration, [=] {
    // The handler runs first, while the node still exists. It may destroy the node itself, hence
    // the check that follows.
    if (action) action();
    if (isDestroy && reward) reward->Destroy(timeDelayDestroy);
  }));
}

void EffectController::MoveObjectParabolBasic(Ref<Node> mover, Vec2 start, Vec2 end, float speed,
                                              float arcHeight, Action action, bool DisableObject) {
  StartRoutine(Flights::Parabola(mover, start, end, speed, arcHeight, [=] {
    if (action) action();
    if (DisableObject && mover) mover->SetActive(false);
  }));
}

}  // namespace game
