#pragma once

#include <functional>
#include <vector>

#include "engine/base/Problems.h"
#include "engine/scene/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// Tells any number of listeners. Each is held by its owner and goes away with it.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(const Object* owner, Listener listener) { Add(owner->Lifetime(), std::move(listener)); }
  void Add(Life owner, Listener listener) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    entries.push_back({owner, std::move(listener)});
  }
  void Remove(const Object* owner) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner->Lifetime(); });
  }
  void Clear() { entries.clear(); }
  bool IsEmpty() const { return entries.empty(); }

  /// Works on a copy of the list, so a listener may change it.
  void operator()(Args... args) const {
    for (const Entry& entry : std::vector<Entry>{entries}) {
      if (entry.owner) Guard("A listener", [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Life owner;
    Listener listener;
  };

  std::vector<Entry> entries;
};

}  // namespace engine
