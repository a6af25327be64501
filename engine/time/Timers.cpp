/*
 * Keeps timers in one list, matched by owner and name, and runs the actions of those that are due
 * from RunDue. Cancelling only clears a timer's owner; the entry stays until the sweep that ends
 * RunDue, so an action may start or cancel timers during the walk.
 */
#include <algorithm>
#include <list>

#include "engine/base/PerRun.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine::Timers {
namespace {

struct Timer {
  Life owner;  // Cleared to cancel: the timer may be the one that is running.
  std::string name;
  Time::Deadline due;
  float period;
  Action action;
};

// A list, because appending to it leaves RunDue's iterator valid.
std::list<Timer>& All() { return PerRun<std::list<Timer>>(); }

}  // namespace

void Start(Life owner, std::string_view name, float delay, float period, Action action) {
  All().push_back({owner, std::string{name}, Time::Deadline{delay}, period, std::move(action)});
}

bool IsRunning(Life owner, std::string_view name) {
  return std::ranges::any_of(
      All(), [&](const Timer& timer) { return timer.owner == owner && timer.name == name; });
}

void Cancel(Life owner, std::string_view name) {
  for (Timer& timer : All()) {
    if (timer.owner == owner && timer.name == name) timer.owner = {};
  }
}

void CancelAll(Life owner) {
  for (Timer& timer : All()) {
    if (timer.owner == owner) timer.owner = {};
  }
}

void RunDue() {
  // Those that are started on the way wait for the next tick.
  auto timer = All().begin();
  for (size_t left = All().size(); left > 0; --left, ++timer) {
    if (!timer->owner || !timer->due.HasPassed()) continue;
    // Counts on from the due moment, not from now, so lateness does not add up: due at 1.0 with a
    // period of 0.5 and run at 1.03, it is next due at 1.5.
    timer->due.Postpone(timer->period);
    // Cleared before the action runs, so the action can start a timer of the same name and a later
    // sweep keeps that one.
    if (timer->period <= 0) timer->owner = {};
    Guard(timer->name.empty() ? "A timer" : std::string_view{timer->name}, timer->action);
  }
  All().remove_if([](const Timer& ended) { return !ended.owner; });
}

}  // namespace engine::Timers
