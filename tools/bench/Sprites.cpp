/*
 * Compares the cost of drawing 10,000 moving sprites through the engine's scene with that of
 * handing the same quads straight to SDL. `MeasureSprites` has one `Swarm` draw both ways in turn,
 * on the same coins and renderer, and reports the two medians and their ratio.
 */
#include <SDL.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Monitor.h"

namespace tools {
namespace {

using namespace engine;

constexpr int kSprites = 10'000;
constexpr int kFrames = 60;
constexpr Vec2 kSpriteSize{32, 32};
constexpr Rect kField{{-600, -330}, {600, 330}};

/// The same bouncing coins, drawn either through the scene or straight into SDL.
class Swarm {
 public:
  Swarm() {
    Node& canvas = InstantiateText("<Canvas/>");
    for (int i = 0; i < kSprites; ++i) {
      Node& node = Node::Create("coin", &canvas);
      node.SetSize(kSpriteSize);
      node.Add<Image>().SetSprite(sprite);
      const Vec2 place = kField.At({Random::Value(), Random::Value()});
      coins.push_back({place, {Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)}, &node});
      // Two triangles share the four corners of a quad: coin 1 uses 4, 5, 6 and 4, 6, 7. The order
      // never changes, so `DrawRaw` rebuilds only the vertices.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
    }
  }

  void DrawThroughScene() {
    for (Coin& coin : coins) coin.node->position = coin.Move();
    app.Frame();
    const DrawList& list = app.Draw();
    renderer.Prepare(list);
    renderer.Draw(list);
    Finish();
  }

  void DrawRaw() {
    vertices.clear();
    for (Coin& coin : coins) {
      // The field is centred on 0, 0 with y upwards, while SDL counts from the top left with y
      // downwards. A coin at (-600, 330) lands at (40, 30).
      const Rect quad = Rect::Around(coin.Move() * Vec2{1, -1} + Vec2{640, 360}, kSpriteSize);
      for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 at = quad.At(corner), uv = sprite->uv.At(corner);
        vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
      }
    }
    SDL_RenderClear(renderer.Sdl());
    SDL_RenderGeometry(renderer.Sdl(), Renderer::SdlTexture(*sprite->texture), vertices.data(),
                       4 * kSprites, indices.data(), 6 * kSprites);
    Finish();
  }

  const char* RendererName() const {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer.Sdl(), &info);
    return info.name;
  }

 private:
  struct Coin {
    // A step that would leave the field is reversed in both directions, so the coin goes back the
    // way it came.
    Vec2 Move() {
      if (!kField.Contains(place + step)) step = -step;
      return place += step;
    }

    Vec2 place;
    Vec2 step;
    Node* node;
  };

  /// Reading a pixel back waits for the drawing, which a driver would otherwise put off.
  void Finish() {
    uint32_t pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.Sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    renderer.Present();
  }

  App app;
  Monitor monitor;
  // Refers into `monitor`, which therefore has to be declared first.
  Renderer& renderer = monitor.renderer;
  SpritePtr sprite = Resources::LoadSprite("ui/coin");
  std::vector<Coin> coins;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

void MeasureSprites(Json& figures) {
  Swarm swarm;
  std::vector<double> scene, raw;
  for (int frame = 0; frame < kFrames; ++frame) {  // In turns, so that both meet the same load.
    scene.push_back(Milliseconds([&] { swarm.DrawThroughScene(); }));
    raw.push_back(Milliseconds([&] { swarm.DrawRaw(); }));
  }
  figures.Set("renderer", swarm.RendererName());
  figures.Set("sprites_scene_ms", Rounded(Percentile(scene, 0.5)));
  figures.Set("sprites_raw_ms", Rounded(Percentile(raw, 0.5)));
  // Above 1 the scene is slower: 6 ms against 2 ms gives 3.
  figures.Set("sprites_vs_raw", Rounded(Percentile(scene, 0.5) / Percentile(raw, 0.5)));
}

const Benchmark kBenchmark{"sprites", MeasureSprites};

}  // namespace
}  // namespace tools
