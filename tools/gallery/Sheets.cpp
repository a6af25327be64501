/*
 * Draws sprites, skeleton animations and particle effects as grids of still pictures. Sprites go
 * straight onto a Sheet, while skeletons and effects first become a list of Frames. ShowFrames
 * runs each pose twice, once to measure it and once on the sheet, so a pose must give the same
 * result both times.
 */
#include "tools/gallery/Sheets.h"

#include "engine/assets/Resources.h"
#include "engine/particles/ParticleData.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Image.h"
#include "tools/gallery/Sheet.h"

namespace tools {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kFramesInStrip = 8;
constexpr int kMostStripsOnPage = 5;

/// The coarsest grid that holds them all, down to cells in which a dish can still be judged.
Sheet SheetFor(App& app, const fs::path& out, size_t count) {
  constexpr std::pair<int, int> kGrids[] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {7, 4}, {8, 5}};
  // Nine pictures are too many for 4 by 2 and get 5 by 3; more than 40 get pages of 10 by 6.
  for (const auto& [columns, rows] : kGrids) {
    if (std::cmp_less_equal(count, columns * rows)) return {app, out, columns, rows};
  }
  return {app, out, 10, 6};
}

struct Frame {
  std::string caption;
  /// Puts the picture on a node, the same each time, and gives its bounds.
  std::function<Rect(Node&)> pose;
};

/// All at one scale and around one origin, so that movement shows.
void ShowFrames(const std::vector<Frame>& frames, Sheet sheet) {
  Rect bounds;
  for (const Frame& frame : frames) {
    Node& trial = Node::Create("trial");
    const Rect box = frame.pose(trial);
    // The first box that is not empty replaces the starting one, so empty frames do not affect the
    // shared bounds.
    if (!box.IsEmpty()) bounds = bounds.IsEmpty() ? box : bounds.Union(box);
    trial.SetActive(false);
  }
  for (const Frame& frame : frames) frame.pose(sheet.Add(frame.caption, bounds));
  sheet.Finish();
}

// The closure keeps its own copy of the data pointer and the skin, but holds the animation by
// plain pointer, so it must not be called after that animation is gone.
auto SkeletonAt(SkeletonDataPtr data, std::string skin, const Animation* animation, float time) {
  return [=](Node& node) {
    Skeleton& skeleton = node.Add<Skeleton>();
    skeleton.SetData(data);
    skeleton.SetSkin(skin);
    if (animation) skeleton.Play(animation->name).time = time;
    return skeleton.Bounds();
  };
}

auto EffectAt(std::string name, float time) {
  return [=](Node& node) {
    constexpr float kStep = 1.0f / 60;
    Particles& particles = node.Add<Particles>();
    particles.SetEffect(name);
    particles.Play(RandomStream{});
    // The state at a given time is reached by playing from the start in small steps: half a second
    // takes about 30.
    for (float t = 0; t < time; t += kStep) particles.Advance(kStep);
    return particles.Bounds();
  };
}

void ShowSkins(App& app, const SkeletonDataPtr& data, const fs::path& out) {
  std::vector<Frame> frames;
  for (const std::string& skin : data->SkinNames()) {
    const std::vector<Animation>& all = data->RigFor(skin)->animations.All();
    frames.push_back({skin, SkeletonAt(data, skin, all.empty() ? nullptr : &all.front(), 0)});
  }
  ShowFrames(frames, SheetFor(app, out, frames.size()));
}

}  // namespace

void ShowSprites(App& app, const std::string& folder, const fs::path& out) {
  const std::vector<SpritePtr> sprites = Resources::SpritesIn(folder);
  Sheet sheet = SheetFor(app, out, sprites.size());
  for (const SpritePtr& sprite : sprites) {
    Node& node =
        sheet.Add(fs::path{sprite->name}.filename().string(), Rect::Around({}, sprite->size));
    node.SetSize(sprite->size);
    node.Add<Image>().SetSprite(sprite);
  }
  sheet.Finish();
}

void ShowSkeleton(App& app, const std::string& name, const fs::path& out) {
  SkeletonDataPtr data;
  Parse(name, data);
  const std::vector<Animation>& animations = data->RigFor({})->animations.All();
  // Without animations the strips below have no frames and write no file, so the skins are then
  // the only picture.
  if (data->SkinNames().size() > 1 || animations.empty()) {
    ShowSkins(app, data, out.string() + "-skins");
  }
  std::vector<Frame> frames;
  for (const Animation& animation : animations) {
    for (int i = 0; i < kFramesInStrip; ++i) {
      // Dividing by 7 puts the eighth frame at the very end: 1.4 seconds give 0.00, 0.20 and so on
      // up to 1.40.
      const float time = animation.duration * i / (kFramesInStrip - 1);
      frames.push_back(
          {fmt::format("{} {:.2f}", animation.name, time), SkeletonAt(data, {}, &animation, time)});
    }
  }
  // A strip fills all 8 columns, so each animation has a row to itself. Seven animations take a
  // page of 5 rows and a second with 2 of them filled; a single one still gets a grid of 3.
  const int strips = std::clamp<int>(animations.size(), 3, kMostStripsOnPage);
  ShowFrames(frames, {app, out, kFramesInStrip, strips});
}

void ShowEffect(App& app, const std::string& name, const fs::path& out) {
  std::shared_ptr<const ParticleData> data;
  Parse(name, data);
  const float length = data->duration + data->LongestLife();
  std::vector<Frame> frames;
  // Counting from 1 and dividing by 9 leaves out both the start and the very end: a length of 2
  // seconds gives 0.07 for the first frame and 1.68 for the last.
  for (int i = 1; i <= kFramesInStrip; ++i) {
    // Most of what a burst does happens early.
    const float time = length * std::pow(i / (kFramesInStrip + 1.0f), 1.5f);
    frames.push_back({fmt::format("{} {:.2f}", name, time), EffectAt(name, time)});
  }
  ShowFrames(frames, SheetFor(app, out, frames.size()));
}

}  // namespace tools
