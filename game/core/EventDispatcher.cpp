/*
 * Keeps, for each event, a list of listeners sorted by rising priority, and calls them in that
 * order. Each entry carries its owner's lifetime, so one whose owner is gone is skipped on
 * dispatch and erased by the next Add for that event.
 */
#include "game/core/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace game::EventDispatcher {
namespace {

struct Listener {
  Life owner;
  std::string operation;
  detail::Callback callback;
  int priority;
};

using Listeners = std::vector<Listener>;

struct Bus {
  std::map<EventName, Listeners> nameToEvent;
  bool paused = false;
};

/// Before its equals, unless it shares the last place with them behind others that come earlier.
Listeners::iterator PlaceFor(Listeners& listeners, int priority) {
  // With priorities 1 and 5 held, a new 5 goes to the end but a new 1 to the front. With only 5s
  // held, the first comparison fails and a new 5 goes to the front.
  if (!listeners.empty() && priority > listeners.front().priority &&
      priority >= listeners.back().priority) {
    return listeners.end();
  }
  return std::ranges::lower_bound(listeners, priority, {}, &Listener::priority);
}

}  // namespace

void detail::Add(EventName key, Life owner, std::string operation, Callback callback,
                 int priority) {
  Listeners& listeners = PerRun<Bus>().nameToEvent[key];
  std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
  // Owner and operation together identify a listener: a repeat is dropped, and the first keeps its
  // callback and priority.
  if (std::ranges::any_of(listeners, [&](const Listener& listener) {
        return listener.owner == owner && listener.operation == operation;
      })) {
    Log::Warning("PriorityEventDispatcher::AddListener : ({}, handler) already added",
                 EnumName(key));
    return;
  }
  listeners.insert(PlaceFor(listeners, priority),
                   {owner, std::move(operation), std::move(callback), priority});
}

void detail::Remove(EventName key, Life owner, const std::string& operation) {
  std::erase_if(PerRun<Bus>().nameToEvent[key], [&](const Listener& listener) {
    return listener.owner == owner && listener.operation == operation;
  });
}

void RemoveListeners(const Object* owner) {
  for (auto& [key, listeners] : PerRun<Bus>().nameToEvent) {
    std::erase_if(listeners,
                  [&](const Listener& listener) { return listener.owner == owner->Lifetime(); });
  }
}

void Dispatch(EventName key, const EventData& data) {
  Bus& bus = PerRun<Bus>();
  // Events sent while paused are lost, not queued.
  if (bus.paused) return;
  // Goes over a copy, since a callback may add or remove listeners. One removed meanwhile is still
  // called if its owner lives; one added waits for the next dispatch.
  for (const Listener& listener : Listeners{bus.nameToEvent[key]}) {
    if (listener.owner) listener.callback(data);
  }
}

void SetPaused(bool paused) { PerRun<Bus>().paused = paused; }

}  // namespace game::EventDispatcher
