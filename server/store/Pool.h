/*
 * Lends connections across threads: `Take` hands out an idle one, makes one while fewer than
 * `most` exist, or waits. The `Lease` returns it when destroyed, which wakes a waiter. The pool
 * must outlive its leases, which refer back to it.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

/// Connections lent one at a time, made on demand up to a limit.
template <class Connection>
class Pool {
 public:
  using Make = std::function<std::unique_ptr<Connection>()>;
  Pool(size_t most, Make make) : most{most}, make{std::move(make)} {}

  /// Gives the connection back when it goes, or drops it if `Discard` was called.
  class Lease {
   public:
    Lease(Pool& pool, std::unique_ptr<Connection> connection)
        : pool{pool}, connection{std::move(connection)} {}
    Lease(const Lease&) = delete;
    ~Lease() { pool.Return(std::move(connection)); }
    Connection* operator->() { return connection.get(); }
    Connection& operator*() { return *connection; }
    void Discard() { connection.reset(); }

   private:
    Pool& pool;
    std::unique_ptr<Connection> connection;
  };

  Lease Take() {
    std::unique_lock lock{mutex};
    returned.wait(lock, [&] { return !idle.empty() || made < most; });
    if (!idle.empty()) {
      auto connection = std::move(idle.back());
      idle.pop_back();
      return {*this, std::move(connection)};
    }
    // Counted before the lock is released, so threads connecting at the same time cannot pass
    // `most`; the slow `make` then holds up nobody.
    ++made;
    lock.unlock();
    try {
      return {*this, make()};
    } catch (...) {
      // Gives the reserved place back, or each failed connection would shrink the pool for good.
      Return(nullptr);
      throw;
    }
  }

 private:
  void Return(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock{mutex};
      if (connection) {
        idle.push_back(std::move(connection));
      } else {
        --made;
      }
    }
    returned.notify_one();
  }

  const size_t most;
  Make make;
  std::mutex mutex;
  std::condition_variable returned;
  std::vector<std::unique_ptr<Connection>> idle;
  size_t made = 0;
};

}  // namespace server
