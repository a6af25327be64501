/*
 * Turns a shared rig and four animation tracks into sprites on the screen. `SetData` and `SetSkin`
 * both go through `UseRig`, which picks the rig and sizes the per-bone buffers. `Update` only
 * moves the tracks' time and sends signals, while `Draw` and `Bounds` each call `Place` to work
 * out the bones afresh. `rig` is null whenever there is nothing to show, so the drawing code tests
 * it first.
 */
#include "engine/skeleton/Skeleton.h"

#include <numeric>
#include <optional>

#include "engine/render/Painter.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("skeleton", data).Add("skin", skin).Add("animation", startingAnimation);
  attributes.Add("loop", loop).Add("timeScale", timeScale).Add("realTime", realTime);
}

void Skeleton::Inspect(Inspection& inspection) const { inspection.animation = AnimationName(); }

void Skeleton::OnLoaded() {
  if (!data) return;
  SetSkin(skin);
  Initialize();
}

void Skeleton::SetData(SkeletonDataPtr swapped) {
  data = std::move(swapped);
  tracks = {};
  UseRig();
  // The check keeps a new skeleton without this animation from being reported as a problem by
  // `Require`.
  if (HasAnimation(startingAnimation)) Initialize();
}

void Skeleton::SetData(std::string_view name) { SetData(SkeletonData::Load(name)); }

void Skeleton::SetSkin(std::string_view name) {
  if (data && !name.empty() && !data->HasSkin(name)) {
    Problem("Missing skin \"{}\" on {}", name, GetNode().Path());
  }
  skin = name;
  UseRig();
}

void Skeleton::UseRig() {
  // `Rebind` reads names out of the old animations, so the old rig has to outlive the loop below.
  // If the new one cannot be had, `rig` stays null and the tracks are emptied, leaving no pointer
  // into the old one.
  const std::shared_ptr<const Rig> previous = std::exchange(rig, nullptr);  // The tracks point in.
  if (!data || !Guard("A skeleton", [&] { rig = data->RigFor(skin); })) {
    tracks = {};
    return;
  }
  for (Track& track : tracks) track.Rebind(rig->animations);
  scratch.resize(rig->bones.size());
  placed.resize(rig->bones.size());
  drawOrder.resize(rig->bones.size());
}

void Skeleton::Initialize() {
  tracks = {};
  if (rig && !startingAnimation.empty()) SetAnimation(0, startingAnimation, loop);
}

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool looping) {
  const Animation* animation = Require(name);
  // A caller may write to the returned entry at once, so a missing animation yields `discarded`,
  // which no track plays.
  return animation ? tracks.at(track).Set({{animation, looping}}) : discarded;
}

TrackEntry& Skeleton::AddAnimation(int track, std::string_view name, bool looping, float delay) {
  const Animation* animation = Require(name);
  return animation ? tracks.at(track).Add({{animation, looping}, 1, delay}) : discarded;
}

bool Skeleton::HasAnimation(std::string_view name) const {
  return rig && rig->animations.Find(name);
}

float Skeleton::Duration(std::string_view name) const {
  const Animation* animation = Require(name);
  return animation ? animation->duration : 0;
}

const Animation* Skeleton::Require(std::string_view name) const {
  if (HasAnimation(name)) return rig->animations.Find(name);
  Problem("Missing animation \"{}\" on {}", name, GetNode().Path());
  return nullptr;
}

void Skeleton::Update() {
  // Fades run on real time, untouched by `freeze`, `timeScale` or a pause.
  for (Track& track : tracks) track.AdvanceFade(Time::RealDelta());
  if (!freeze) Advance((realTime ? Time::RealDelta() : Time::Delta()) * timeScale);
}

void Skeleton::Advance(float seconds) {
  const std::shared_ptr<const Rig> kept = rig;  // A listener may swap the skin or the data.
  for (Track& track : tracks) {
    passed.clear();
    const Animation* ended = track.Advance(seconds, passed);
    // The size is read in each turn because a listener may call `Advance` itself, which clears
    // `passed`.
    for (size_t i = 0; i < passed.size(); ++i) event(passed[i]->name);
    if (ended) completed(ended->name);
    // After a swap the remaining tracks sit out this step.
    if (rig != kept) break;
  }
}

void Skeleton::Place() {
  using enum Property;
  poses = rig->rest;
  for (const Track& track : tracks) track.Apply(rig->rest, poses, scratch);
  for (size_t i = 0; i < poses.size(); ++i) {
    const Pose& pose = poses[i];
    // Parents come first in `bones`, so the parent's entry is already that of this frame.
    const Placed parent = rig->bones[i].parent < 0 ? Placed{} : placed[rig->bones[i].parent];
    // Alpha is handed down but the other colour channels are not: under a parent at 0.5, an active
    // bone at 0.8 shows at 0.4. At 0 the bone and all below it lose their sprites.
    const float alpha = parent.color.a * Clamp01(pose[Alpha] * pose[Active]);
    placed[i] = {parent.placement * pose.Placement(),
                 {pose[Red], pose[Green], pose[Blue], alpha},
                 alpha > 0 ? rig->animations.SpriteAt(pose[Sprite]).get() : nullptr};
  }
}

Rect Skeleton::Bounds() {
  if (!rig) return {};
  Place();
  std::optional<Rect> all;
  for (const Placed& bone : placed) {
    if (!bone.sprite) continue;
    const Rect box = bone.placement.Bounds(bone.sprite->Bounds());
    all = all ? all->Union(box) : box;
  }
  return all.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) {
  if (!rig) return;
  Place();
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  // The index breaks ties, since this sort is not stable: orders 0, 1, 0 draw bones 0, 2, 1.
  std::ranges::sort(drawOrder, {}, [&](int i) { return std::pair{poses[i][Property::Order], i}; });
  for (const int i : drawOrder) {
    if (!placed[i].sprite) continue;
    painter.blend = rig->bones[i].additive ? Blend::Additive : Blend::Alpha;
    painter.Draw(*placed[i].sprite, placed[i].placement, placed[i].color * color);
  }
  painter.blend = Blend::Alpha;
}

}  // namespace engine
