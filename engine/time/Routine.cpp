#include "engine/time/Routine.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A started routine, with the routines that it is in the middle of on top of it.
struct RunningRoutine {
  explicit RunningRoutine(Component& owner) : owner{owner} {}

  bool IsRunning() const { return !stopped && owner; }

  /// What it was waiting on goes with it: a tween left running would go on writing over whatever
  /// the owner does next, such as putting the same node back at its start.
  void Stop() {
    stopped = true;
    awaited.Kill();
  }

  void Push(Routine routine) {
    routine.handle.promise().running = this;
    stack.push_back(std::move(routine));
  }

  void WaitFor(Wait what) {
    deadline = Time::Deadline{what.seconds, what.kind == Wait::Kind::RealTime};
    since = Time::Frame();
    wait = std::move(what);
    waiting = true;
  }

  bool IsDue(Routines::Phase phase) {
    if (wait.kind == Wait::Kind::FixedStep) return phase == Routines::Phase::FixedStep;
    if (wait.kind == Wait::Kind::EndOfFrame) return phase == Routines::Phase::EndOfFrame;
    if (phase != Routines::Phase::Frame) return false;
    if (wait.kind != Wait::Kind::Condition) return since != Time::Frame() && deadline.HasPassed();
    bool holds = false;
    if (!Guard(owner->TypeName(), [&] { holds = wait.condition(); })) Stop();
    return holds;
  }

  /// One that is stopped while it runs, as by deactivating its own node, goes on to its next wait.
  void Run() {
    waiting = false;
    awaited = {};
    while (!waiting && !stack.empty()) {
      const Routine::Handle top = stack.back().handle;
      top.resume();
      if (top.done()) stack.pop_back();
      if (stopped) break;
    }
    if (stack.empty()) stopped = true;
  }

  Ref<Component> owner;
  std::vector<Routine> stack;
  Wait wait;
  Time::Deadline deadline;
  int64_t since = 0;
  TweenHandle awaited;
  bool waiting = false;
  bool stopped = false;
};

namespace {

using RoutineList = std::vector<std::shared_ptr<RunningRoutine>>;
using Suspension = Routine::promise_type::Suspension;

RoutineList& All() { return PerRun<RoutineList>(); }

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->Stop();
}

void Routine::promise_type::unhandled_exception() {
  running->Stop();
  Guard(running->owner->TypeName(), [] { throw; });
}

Suspension Routine::promise_type::await_transform(Wait wait) {
  if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
  running->WaitFor(std::move(wait));
  return {false};
}

Suspension Routine::promise_type::await_transform(Routine inner) {
  running->Push(std::move(inner));
  return {false};
}

Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Wait{Wait::Kind::Condition, 0, [other] { return !other.IsRunning(); }});
}

Suspension Routine::promise_type::await_transform(const TweenHandle& tween) {
  if (!tween.IsActive()) return {true};
  running->WaitFor(Wait{Wait::Kind::Condition, 0, [tween] { return !tween.IsActive(); }});
  running->awaited = tween;
  // One that was stopped on its way here, as by hiding its own node, never comes back for it.
  if (running->stopped) running->Stop();
  return {false};
}

namespace Routines {

RoutineHandle Start(Component& owner, Routine routine) {
  if (!owner.GetNode().IsActive()) return {};
  const auto running = std::make_shared<RunningRoutine>(owner);
  All().push_back(running);
  running->Push(std::move(routine));
  running->Run();
  return RoutineHandle{running};
}

void StopAll(const Component& owner) {
  for (const auto& routine : All()) {
    if (routine->owner == &owner) routine->Stop();
  }
}

void StopInactive() {
  for (const auto& routine : All()) {
    if (routine->owner && !routine->owner->GetNode().IsActive()) routine->Stop();
  }
}

void Resume(Phase phase) {
  RoutineList& all = All();
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningRoutine& routine = *all[i];
    if (routine.IsRunning() && routine.IsDue(phase)) routine.Run();
  }
  std::erase_if(all, [](const auto& routine) {
    if (routine->IsRunning()) return false;
    routine->Stop();  // Its owner may have gone without a word.
    return true;
  });
}

}  // namespace Routines
}  // namespace engine
