#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

class CustomerObject;

/// The patience gauge. It drains while its bubble shows, sets the customer's mood and like, and
/// sends the customer away when it is empty.
class HeartTimeLest final : public Component {
 public:
  /// Full, at the level's patience.
  void ResetTime();
  /// For a served dish that leaves more to come. Too late once the gauge is empty.
  void AddTimes(float seconds);
  /// For the second chance: even an empty gauge takes it, and a lost like comes back.
  void AddTimesBoost(float seconds);
  /// Boost 5 and boost 10 fill it up, each with its picture.
  void AddTimesBoostPatience();
  void AddTimesBoost10();
  /// For a tutorial: runs down to a quarter and turns angry.
  void SetTimeCupcake();

  float times = 0;     ///< The whole patience, in seconds.
  float timeTemp = 0;  ///< What is left of it.
  float _fillAmount = 1;
  int MaxLike = 1;  ///< The likes that the customer would give now.
  /// A refill is on its way, and nothing drains.
  bool isCupcakeAnimationRunning = false;

  Bound<Image> imgLike{this, "imgLike"};
  Bound<Node> CoinEffect{this, "CoinEffect"};  ///< The tip appears from here.

 private:
  enum class Band { Green, Yellow, Red };

  void OnLoaded() override;
  void OnEnabled() override;
  void Update() override;

  bool IsHeld() const;
  void SetTimeLeft(float seconds);
  /// False if the fill is still in the band that shows.
  bool FollowFill(float faceDelay);
  void ShowBand(Band next, float faceDelay);
  void SetLike(bool kept);
  void LoseCustomer();
  Routine Refill(Ref<Node> picture, float seconds);
  Routine RunPicture(Ref<Node> picture);
  Routine SetBorderRed();

  Bound<Node> track{this, "track"};
  Bound<Image> TimeBar{this, "TimeBar"};
  Bound<Node> boderRedBubble{this, "boderRedBubble"};
  Bound<Node> creamImg{this, "creamImg"};
  Bound<Node> patinceImg{this, "patinceImg"};

  Ref<CustomerObject> _CusScript;
  Band band = Band::Green;
  RoutineHandle blinking;
};

}  // namespace game
