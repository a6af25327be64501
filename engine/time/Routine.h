#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a suspended routine is waiting for. Make one with the functions below.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, FixedStep, Condition };

  Kind kind = Kind::GameTime;
  float seconds = 0;
  std::function<bool()> condition;
};

/// At least until the next frame, however short.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
/// Tested at once, and then each frame. Capture `this` and locals by reference only (`[&]`): they
/// live as long as the routine, and GCC 12 destroys by-value captures in a `co_await` twice.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
  return {Wait::Kind::Condition, 0, condition};
}

/// A routine that was started. Copies refer to the same one; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running{std::move(running)} {}

  bool IsRunning() const;
  /// Also stops the tween that it waits on, but not a routine that it waits for.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

class TweenHandle;

/// A coroutine that a component runs over several frames (`Component::StartRoutine`). It can await
/// a `Wait`, a tween, a started routine, or another `Routine`, which then runs as part of it.
/// It takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle{std::exchange(other.handle, {})} {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Handle handle) : handle{handle} {}

  Handle handle;
};

struct Routine::promise_type {
  struct Suspension {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Suspension await_transform(Wait wait);
  Suspension await_transform(Routine inner);
  Suspension await_transform(const RoutineHandle& other);
  Suspension await_transform(const TweenHandle& tween);

  RunningRoutine* running = nullptr;
};

}  // namespace engine
