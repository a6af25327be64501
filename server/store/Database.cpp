#include "server/store/Database.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

namespace server {

int64_t Row::Int(size_t column) const {
  const auto& cell = cells.at(column);
  if (!cell) return 0;
  int64_t value = 0;
  std::from_chars(cell->data(), cell->data() + cell->size(), value);
  return value;
}

std::optional<Row> Session::One(std::string_view sql, const Values& parameters) {
  auto rows = Query(sql, parameters);
  if (rows.empty()) return {};
  return std::move(rows.front());
}

int64_t Session::Insert(std::string_view sql, const Values& parameters) {
  const auto row = One(sql, parameters);
  if (!row) throw std::logic_error{"An insert returned no id"};
  return row->Int(0);
}

int Database::Listen(const std::string& channel, Heard heard) {
  if (channel.empty() || channel.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != channel.npos) {
    throw std::invalid_argument{"A channel is named with lower-case letters"};
  }
  bool first = false;
  int id = 0;
  {
    std::lock_guard lock{listenersMutex};
    // A channel once listened to stays heard after its last listener stops: listening again
    // would have it heard twice, and every payload delivered twice.
    first = std::find(started.begin(), started.end(), channel) == started.end();
    if (first) started.push_back(channel);
    id = ++lastListener;
    listeners.push_back({id, channel, std::move(heard)});
  }
  if (first) StartListening(channel);
  return id;
}

void Database::Notify(const std::string& channel, const std::string& payload) {
  Transact([&](Session& session) { session.Notify(channel, payload); });
}

bool Database::Hears(const std::string& channel) {
  std::lock_guard lock{listenersMutex};
  return std::any_of(listeners.begin(), listeners.end(),
                     [&](const Listener& listener) { return listener.channel == channel; });
}

void Database::StopListening(int listener) {
  std::lock_guard lock{listenersMutex};
  std::erase_if(listeners, [&](const Listener& each) { return each.id == listener; });
}

void Database::Deliver(const std::string& channel, const std::string& payload) {
  std::lock_guard lock{listenersMutex};
  for (const auto& listener : listeners) {
    if (listener.channel == channel) listener.heard(payload);
  }
}

void Database::Run(const std::function<void(Session&)>& work, Access access) {
  // A database that restarts takes seconds: growing pauses up to a second cover it. Writers that
  // collide run again after a pause of a millisecond or two at most, of a length of their own so
  // that the two do not meet again: each pause holds every connection of the caller's loop, and
  // under steady pushes from many players collisions come every few hundred transactions.
  constexpr int kTries = 20, kCollisions = 64;
  std::chrono::milliseconds pause{2};
  int collisions = 0;
  for (int attempt = 1;;) {
    const Outcome outcome = Attempt(work, access);
    if (outcome == Outcome::Done) return;
    if (outcome == Outcome::Collided && ++collisions <= kCollisions) {
      std::this_thread::sleep_for(std::chrono::microseconds{
          std::hash<std::thread::id>{}(std::this_thread::get_id()) % 1000 + 100 * collisions});
      continue;
    }
    if (attempt++ == kTries) throw StoreUnavailable{"The database stayed busy"};
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds{1000});
  }
}

}  // namespace server
