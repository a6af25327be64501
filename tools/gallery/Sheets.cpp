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
  for (const auto& [columns, rows] : kGrids) {
    if (std::cmp_less_equal(count, columns * rows)) return {app, out, columns, rows};
  }
  return {app, out, 10, 6};
}

/// Pictures that are posed first, so that all can be shown at one scale and around one origin.
class Frames {
 public:
  template <class T>
  T& Add(std::string caption) {
    Node& node = Node::Create("frame");
    node.SetActive(false);
    frames.emplace_back(std::move(caption), &node);
    return node.Add<T>();
  }

  void Include(const Rect& box) {
    if (!box.IsEmpty()) bounds = bounds.IsEmpty() ? box : bounds.Union(box);
  }

  void ShowOn(Sheet sheet) {
    for (const auto& [caption, node] : frames) {
      node->SetParent(&sheet.Add(caption, bounds));
      node->SetActive(true);
    }
    sheet.Finish();
  }

 private:
  std::vector<std::pair<std::string, Node*>> frames;
  Rect bounds;
};

void AddPose(Frames& frames, std::string caption, const SkeletonDataPtr& data,
             std::string_view skin, const Animation* animation, float time) {
  Skeleton& skeleton = frames.Add<Skeleton>(std::move(caption));
  skeleton.SetData(data);
  skeleton.SetSkin(skin);
  if (animation) skeleton.Play(animation->name).time = time;
  frames.Include(skeleton.Bounds());
}

void ShowSkins(App& app, const SkeletonDataPtr& data, const fs::path& out) {
  Frames frames;
  for (const std::string& skin : data->SkinNames()) {
    const std::vector<Animation>& animations = data->RigFor(skin)->animations.All();
    AddPose(frames, skin, data, skin, animations.empty() ? nullptr : &animations.front(), 0);
  }
  frames.ShowOn(SheetFor(app, out, data->SkinNames().size()));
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
  if (data->SkinNames().size() > 1 || animations.empty()) {
    ShowSkins(app, data, out.string() + "-skins");
  }
  Frames frames;
  for (const Animation& animation : animations) {
    for (int i = 0; i < kFramesInStrip; ++i) {
      const float time = animation.duration * i / (kFramesInStrip - 1);
      AddPose(frames, fmt::format("{} {:.2f}", animation.name, time), data, {}, &animation, time);
    }
  }
  const int strips = std::clamp<int>(animations.size(), 3, kMostStripsOnPage);
  frames.ShowOn({app, out, kFramesInStrip, strips});
}

void ShowEffect(App& app, const std::string& name, const fs::path& out) {
  constexpr float kStep = 1.0f / 60;
  std::shared_ptr<const ParticleData> data;
  Parse(name, data);
  const float length = data->duration + data->LongestLife();
  Frames frames;
  for (int i = 1; i <= kFramesInStrip; ++i) {
    // Most of what a burst does happens early.
    const float time = length * std::pow(i / (kFramesInStrip + 1.0f), 1.5f);
    Particles& particles = frames.Add<Particles>(fmt::format("{} {:.2f}", name, time));
    particles.playOnEnable = false;
    particles.SetEffect(name);
    particles.Play();
    for (float t = 0; t < time; t += kStep) particles.Advance(kStep);
    frames.Include(particles.Bounds());
  }
  frames.ShowOn(SheetFor(app, out, kFramesInStrip));
}

}  // namespace tools
