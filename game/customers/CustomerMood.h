#pragma once

#include "game/core/Engine.h"

namespace engine {
class Skeleton;
}

namespace game {

enum class Face { Calm, Sad, Angry, Happy };

/// Chooses what a customer's skeleton plays.
class CustomerMood final : public Component {
 public:
  void Walk();
  /// Points out what it wants, then waits.
  void Order();
  /// While it waits. A later change replaces one that has not shown yet.
  void ChangeFace(Face face, float afterSeconds);
  /// Thanks for a dish, without changing its mood.
  void Nod();
  /// No face changes after either of these.
  void Rejoice();
  void WalkOut(Face face);

  void Freeze(bool frozen);

 private:
  Routine CheckStateAnim(Face face, float afterSeconds);
  void StopWaiting();

  Bound<Skeleton> ObjSkeleton{this, "ObjSkeleton"};
  RoutineHandle faceChange;
  bool waiting = false;
};

}  // namespace game
