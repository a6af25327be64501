// The sea life around the Seafood Buffet. It is all scenery: templates place it, and nothing calls
// it.

#include <array>
#include <vector>

#include "game/core/Engine.h"

namespace game {
namespace {

/// One crossing of the tank, or one rise of a string of bubbles.
struct Leg {
  std::vector<Vec2> path;  ///< Its first point is where it starts.
  float seconds = 6;
  float delay = 0;
  bool isMirrored = false;
  Ease ease = Ease::Linear;
};

/// Legs that follow one another without end.
using Round = std::vector<Leg>;

// clang-format off
const Round kFishRounds[] = {
    {{.path{{-341, 36}, {-255, 14}, {-160, -21}, {-17, -7}, {103, 16}, {330, 36}}, .seconds = 10},
     {.path{{338, 36}, {180, 3}, {-40, -23}, {-340, 54}}, .seconds = 10, .isMirrored = true}},
    {{.path{{-320, -84}, {-110, -47}, {320, 100}}, .ease = Ease::OutQuad},
     {.path{{327, -85}, {105, -38}, {-205, 66}, {-322, 60}}, .isMirrored = true, .ease = Ease::OutQuad}},
    {{.path{{-330, -18}, {-330, 18}, {-28, 50}, {320, 0}}, .delay = 1},
     {.path{{320, 0}, {-8, 46}, {-325, 34}}, .isMirrored = true}},
    {{.path{{-330, -18}, {-360, -40}, {81, 10}, {365, 42}}, .seconds = 10, .delay = 2},
     {.path{{366, -42}, {70, 71}, {-108, -37}, {-362, 87}}, .seconds = 12, .isMirrored = true}},
};

const std::vector<Vec2> kBubblePaths[] = {
    {{-291, -77}, {-270, -60}, {-286, -40}, {-254, -12}, {-276, 16}, {-254, 50}, {-285, 78}, {-250, 119}},
    {{-284, -58}, {-252, -30}, {-284, 3}, {-242, 37}, {-261, 59}, {-237, 83}, {-278, 116}},
    {{224, -120}, {198, -80}, {211, -46}, {199, -5}, {236, 39}, {220, 59}, {202, 85}, {220, 122}},
    {{207, -133}, {255, -72}, {222, -37}, {248, -2}, {232, 19}, {259, 48}, {248, 79}, {269, 113}},
    {{221, -132}, {226, -93}, {207, -61}, {237, -30}, {220, -7}, {233, 21}, {214, 52}, {247, 114}},
};
// clang-format on

}  // namespace

/// Swims four fish to and fro, and lets five strings of bubbles rise.
class FishTankControl final : public Component {
  void OnEnabled() override {
    for (size_t i = 0; i < std::min(fish.size(), std::size(kFishRounds)); ++i) {
      StartRoutine(Travel(fish[i], kFishRounds[i]));
    }
    for (size_t i = 0; i < std::min(bubbles.size(), std::size(kBubblePaths)); ++i) {
      StartRoutine(Travel(bubbles[i], {{.path = kBubblePaths[i], .delay = 1}}));
    }
  }

  void OnDisabled() override {
    for (const Ref<Node>& each : fish) Tween(each).KillAll();
    for (const Ref<Node>& each : bubbles) Tween(each).KillAll();
  }

  Routine Travel(Ref<Node> swimmer, Round round) {
    for (size_t turn = 0;; ++turn) {
      const Leg& leg = round[turn % round.size()];
      swimmer->scale.x = leg.isMirrored ? -1 : 1;
      swimmer->position = leg.path.front();
      const std::vector<Vec2> ahead{leg.path.begin() + 1, leg.path.end()};
      co_await Tween(swimmer).PathLocal(ahead, leg.seconds, true).Ease(leg.ease).Delay(leg.delay);
    }
  }

  BoundList<Node> fish{this, "imgFish"};
  BoundList<Node> bubbles{this, "imgbb"};
};
REGISTER_COMPONENT(FishTankControl);

/// A fish that leaps once each time it is enabled, and ends in a splash.
class AnimFishFly final : public Component {
  void OnEnabled() override {
    objFish->SetActive(true);
    objEffect->SetActive(false);
    objFish->position = Vec2{0};
    objFish->rotation = 45;
    Tween(objFish).Opacity(1, 0.05f);
    Tween(objFish).Rotate(-85, 1).Ease(Ease::Linear);
    StartRoutine(RiseAndFall());
    StartRoutine(Glide());
  }

  void OnDisabled() override { Tween(objFish).KillAll(); }

  Routine RiseAndFall() {
    co_await Tween(objFish).MoveY(37, 0.3f);
    co_await Tween(objFish).MoveY(27, 0.2f).Delay(0.15f);
    Tween(objFish).Opacity(0, 0.5f);
    Tween(objFish).MoveY(-28, 0.3f);
  }

  Routine Glide() {
    co_await Tween(objFish).MoveX(130, 0.8f).Ease(Ease::Linear);
    objFish->SetActive(false);
    objEffect->SetActive(true);
  }

  Bound<Node> objFish{this, "objFish"};
  Bound<Node> objEffect{this, "objEffect"};
};
REGISTER_COMPONENT(AnimFishFly);

/// Makes its fish leap one after another, at two spots in turn.
class AnimFishFlyController final : public Component {
  void OnStarted() override {
    StartTimer("InitAnim", 1, 3, [this] { StartRoutine(InitAnim()); });
  }

  Routine InitAnim() {
    static constexpr std::array kSpots{Vec2{20, 10}, Vec2{120, 25}};
    for (const Ref<Node>& each : fish) each->SetActive(false);
    shoal->position = kSpots[leaps++ % kSpots.size()];
    for (const Ref<Node>& each : fish) {
      each->SetActive(true);
      co_await Seconds(0.5f);
    }
  }

  Bound<Node> shoal{this, "objFishPfrefab"};
  BoundList<Node> fish{this, "fish"};
  size_t leaps = 0;
};
REGISTER_COMPONENT(AnimFishFlyController);

}  // namespace game
