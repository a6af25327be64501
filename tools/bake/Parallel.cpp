/*
 * Hands out indices from one atomic counter to the caller and its helper threads. Helpers hold
 * permits of a semaphore shared by all calls, while the caller needs none, so a nested call
 * finishes even when no core is idle.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

namespace tools {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  static std::counting_semaphore<> idleCores{std::max(std::thread::hardware_concurrency(), 1u) - 1};
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto doOne = [&] {
    const size_t index = next++;
    try {
      if (index < count) work(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return next < count;
  };

  std::vector<std::jthread> threads;
  do {
    // Asked again after each item, so cores that fall idle later still join in.
    while (next + threads.size() + 1 < count && idleCores.try_acquire()) {
      threads.emplace_back([&] {
        while (doOne()) continue;
        idleCores.release();
      });
    }
  } while (doOne());
  // Joins the helpers, so `failures` is complete before it is read.
  threads.clear();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace tools
