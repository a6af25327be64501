// Small motions that a template can give to food. Nothing calls them.

#include <array>

#include "engine/skeleton/Skeleton.h"
#include "game/core/Engine.h"
#include "game/ui/effects/ScenePath.h"

namespace game {

/// Makes a waiting dish breathe now and then.
class DiskFoodAnim final : public Component {
  void OnEnabled() override { StartRoutine(Breathe()); }

  Routine Breathe() {
    static constexpr std::array kSwells{1.06f, 0.99f, 1.025f, 1.0f};
    constexpr float kStepSeconds = 0.09f;
    const Vec2 scaleDefaul = GetNode().scale;
    while (true) {
      // Its own stream, so that this flourish never changes how a seeded level goes.
      co_await Seconds(random.Range(1.0f, 2.8f));
      for (const float swell : kSwells) co_await Tween().Scale(scaleDefaul * swell, kStepSeconds);
    }
  }

  RandomStream random;
};
REGISTER_COMPONENT(DiskFoodAnim);

/// Makes cooked food sizzle once a second.
class FoodCook final : public Component {
 public:
  enum class Foodstye { MEAT, HOTDOG, FISH, LOBSTER, BITET, CHICKEN };

  void Describe(Attributes& attributes) override { attributes.Add("Type", Type); }

 private:
  void OnEnabled() override {
    GetNode().Require<Skeleton>().ClearTrack(0);
    StartTimer("Loop", 1, 1, [this] { Loop(); });
  }

  void OnDisabled() override {
    CancelTimers();
    GetNode().Require<Skeleton>().Initialize();
  }

  void Loop() {
    static constexpr std::array kSizzles{"b-done", "s-done",       "f-done",
                                         "l-done", "bit-tet-done", "duiga-done"};
    GetNode().Require<Skeleton>().Play(kSizzles.at(static_cast<size_t>(Type)));
  }

  Foodstye Type = Foodstye::MEAT;
};
REGISTER_COMPONENT(FoodCook);

/// Flies its node along a path that the scene lays out, and destroys it at the end.
class FoodEffect final : public Component {
 public:
  void Describe(Attributes& attributes) override {
    attributes.Add("pathName", pathName).Add("time", time);
  }

 private:
  void OnStarted() override {
    if (pathName.empty()) return;
    FollowScenePath(*this, pathName, time).Ease(Ease::OutQuad).OnComplete([this] {
      GetNode().Destroy();
    });
  }

  std::string pathName;
  float time = 0;
};
REGISTER_COMPONENT(FoodEffect);

}  // namespace game
