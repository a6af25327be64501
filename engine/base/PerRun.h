#pragma once

#include <utility>

namespace engine {

/// Calls `reset` once, when the current run of the game ends.
void AtEndOfRun(void (*reset)());

/// Ends a run, so that the same process can start another from nothing. `App` calls it.
void EndRun();

/// The one `T` of this run: made on first use, destroyed when the run ends. Main thread only.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// For state that lives in plain statics. Define one beside them:
///   const ResetEachRun reset{[] { GameWin::PointSSPWin = 0; }};
struct ResetEachRun {
  explicit ResetEachRun(void (*reset)());
};

}  // namespace engine
