#pragma once

#include <cstdint>

/// The frame clock. Game time follows the time scale; real time does not.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a hitch does not burn the food.
inline constexpr float kLongestStep = 0.1f;

float Delta();
float RealDelta();
/// Seconds since the start of the run.
float Now();
float RealNow();
int64_t Frame();

/// A moment to wait for, which stays exact however long the game has run.
class Deadline {
 public:
  Deadline() = default;
  explicit Deadline(float fromNow, bool realTime = false);

  bool HasPassed() const;
  void Postpone(float seconds) { moment += seconds; }

 private:
  double moment = 0;
  bool realTime = false;
};

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Starts a frame. `App` calls it.
void Advance(float realSeconds);

}  // namespace engine::Time
