#pragma once

#include <string>

#include "game/core/Engine.h"

namespace game {

/// A like that pops up at its seat, flies to the top bar and hides until it is needed again.
class LikeEffect final : public Component {
 public:
  std::string path;

 private:
  void OnEnabled() override { StartRoutine(Fly()); }
  void OnDisabled() override { GetNode().SetScale(1); }
  Routine Fly();
};

/// A dish that waits out of sight, then flies to the top bar, once.
class DishesEffect final : public Component {
 public:
  std::string path;

 private:
  void OnStarted() override { StartRoutine(RunEffect()); }
  Routine RunEffect();
};

/// Starts the flights from the seats to the top bar, each along its seat's path in the scene.
class ManageLike final : public Component {
 public:
  /// That of the restaurant now showing.
  static inline Ref<ManageLike> Instance;

  /// Each does nothing unless the level's goal counts it.
  void ShowLikeEffect(int IndexLine);
  void ShowDishEffect(int IndexLine, Vec2 pos);

 private:
  void OnEnabled() override { Instance = this; }

  BoundList<LikeEffect> LstObjLikes{this, "like"};
};

}  // namespace game
