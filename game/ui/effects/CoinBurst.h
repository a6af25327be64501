#pragma once

#include <string>

#include "game/core/Engine.h"

namespace engine {
class Animator;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

/// One coin of a burst: it pops in, follows a scene path, makes its target pulse and is gone.
class CollectingAnimation final : public Component {
 public:
  void PlayAnim();
  void Describe(Attributes& attributes) override;

  std::string path;
  Ref<Node> target;

 private:
  Routine Fly();

  Bound<Image> imgCOins{this, "imgCOins"};
  Bound<Animator> EffectAnimation{this, "EffectAnimation"};
  Bound<Node> parti1{this, "parti1"};
  Bound<Node> parti2{this, "parti2"};
  std::shared_ptr<const Sprite> imgChange;  ///< What it turns into for the flight, if anything.
};

/// Sends a stream of coins from its node along a scene path.
class CoinBurst : public Component {
 public:
  /// `quantity` waves. `target` pulses as each coin lands.
  void CollectItem(int quantity, Ref<Node> target, std::string path);
  void Describe(Attributes& attributes) override;

 protected:
  /// Waiting at this node, unplayed.
  Ref<CollectingAnimation> MakeCoin(std::string_view coin, Ref<Node> target, std::string_view path);

  std::string itemPrefab = "Effects/BurstCoin";
  std::string itemPrefab1 = "Effects/BurstCoin";  ///< For all but the first coin of a wave.

 private:
  Routine PopItems(int quantity, Ref<Node> target, std::string path);
  virtual Routine PopWave(Ref<Node> target, std::string path) = 0;

  float emissionRate = 0.1f;  ///< Seconds between waves.
};

/// Three coins to a wave, with a chink.
class CoinsEffect1 : public CoinBurst {
  Routine PopWave(Ref<Node> target, std::string path) override;
};

/// One silent coin to a wave.
class CoinsEffect5 : public CoinBurst {
 public:
  /// Puts a small, still coin on the canvas.
  void OnClickEffect(Vec2 world);

 private:
  Routine PopWave(Ref<Node> target, std::string path) override;
};

}  // namespace game
