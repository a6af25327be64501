/*
 * Delivers messages by name to the observers that joined under that name. One Hub template serves
 * both namespaces, with a separate instance for each message type, so a name posted in one is not
 * heard in the other. Hubs are kept per run. An entry holds its observer's Lifetime, which tells
 * whether the observer still exists: Post skips dead entries, and Add and Remove clear them away.
 */
#include "game/core/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace game {
namespace {

/// Observers by name. `Remove` and `Post` tell whether anyone had joined under the name.
template <class Message>
class Hub {
 public:
  using Receiver = std::function<void(const Message&)>;

  void Add(const Object& observer, std::string_view name, Receiver receiver) {
    auto& entries = byName[std::string{name}];
    // Only the list of this name is swept, so dead entries under other names stay until something
    // joins there.
    std::erase_if(entries, [](const Entry& entry) { return !entry.observer; });
    // An observer has at most one entry for each name. A second receiver from it is dropped, even
    // if it differs from the first.
    if (std::ranges::find(entries, observer.Lifetime(), &Entry::observer) == entries.end()) {
      entries.push_back({observer.Lifetime(), std::move(receiver)});
    }
  }

  // True means that the name had a list, not that this observer was in it.
  bool Remove(const Object& observer, std::string_view name) {
    const auto found = byName.find(name);
    if (found == byName.end()) return false;
    std::erase_if(found->second,
                  [&](const Entry& entry) { return entry.observer == observer.Lifetime(); });
    // Without this, an empty list would make later calls to Post and Remove answer true with
    // nobody there.
    if (found->second.empty()) byName.erase(found);
    return true;
  }

  bool Post(std::string_view name, const Message& message) const {
    const auto found = byName.find(name);
    if (found == byName.end()) return false;
    // The loop runs over a copy, since a change to the list would invalidate its iterators. A
    // receiver that joins meanwhile hears only the next post, and one that leaves meanwhile is
    // still called in this one if its observer lives.
    for (const Entry& entry : std::vector<Entry>{found->second}) {  // Receivers may join and leave.
      // Checked just before each call, because an earlier receiver in the same post may have
      // destroyed this observer.
      if (entry.observer && entry.receiver) entry.receiver(message);
    }
    return true;
  }

 private:
  struct Entry {
    Life observer;
    Receiver receiver;
  };

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::vector<Entry>, std::less<>> byName;
};

}  // namespace

namespace NotificationCenter {

void AddObserver(const Object* observer, std::string_view name,
                 std::function<void(const Notification&)> receiver) {
  if (name.empty()) return Log::Info("Null name specified for notification in AddObserver.");
  PerRun<Hub<Notification>>().Add(*observer, name, std::move(receiver));
}

void RemoveObserver(const Object* observer, std::string_view name) {
  PerRun<Hub<Notification>>().Remove(*observer, name);
}

void PostNotification(const Notification& notification) {
  if (notification.name.empty()) return Log::Info("Null name sent to PostNotification.");
  if (!PerRun<Hub<Notification>>().Post(notification.name, notification)) {
    Log::Info("Notify list not found in PostNotification: {}", notification.name);
  }
}

}  // namespace NotificationCenter

namespace NotificationCenter2 {

void AddObserver(const Object* observer, std::string_view name, std::function<void()> handler) {
  // The lambda needs an argument, so this call picks the overload below and not this one again.
  // The lambda is never empty itself, so an empty handler has to be caught inside it.
  AddObserver(observer, name, [handler](const Arguments&) {
    if (handler) handler();
  });
}

void AddObserver(const Object* observer, std::string_view name,
                 std::function<void(const Arguments&)> handler) {
  if (name.empty()) {
    return Log::Info("Null notification specified for notification in AddObserver.");
  }
  if (!observer) return Log::Info("Null observer specified for notification in AddObserver.");
  PerRun<Hub<Arguments>>().Add(*observer, name, std::move(handler));
}

void RemoveObserver(const Object* observer, std::string_view name) {
  if (!PerRun<Hub<Arguments>>().Remove(*observer, name)) {
    Log::Warning("No need to remove notification not exist");
  }
}

// The result of Post is dropped, so a post that nobody awaits passes without a log line, unlike in
// NotificationCenter.
void PostNotification(std::string_view name, const Arguments& arguments) {
  PerRun<Hub<Arguments>>().Post(name, arguments);
}

}  // namespace NotificationCenter2
}  // namespace game
