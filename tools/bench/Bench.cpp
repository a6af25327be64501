/*
 * Provides the benchmarks' registry, timing and statistics, and counts allocations by replacing
 * the global `operator new`. The count is kept per thread, so other threads' work does not show in
 * it.
 */
#include "tools/bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace tools {

Benchmark::Benchmark(std::string_view name, Measurement measure) : name{name}, measure{measure} {
  // Inserts in order of name, so the list is sorted however the benchmarks were constructed.
  All().insert(std::ranges::lower_bound(All(), name, {}, &Benchmark::name), this);
}

std::vector<const Benchmark*>& Benchmark::All() {
  // Created on first use, because benchmarks register during static initialisation, whose order
  // across files is not fixed.
  static std::vector<const Benchmark*> all;
  return all;
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
      .count();
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // Picks the nearest rank: of 9 samples, 0.5 gives index 4, the middle one.
  return samples.at(static_cast<size_t>(std::round(fraction * (samples.size() - 1))));
}

double Rounded(double figure) { return std::round(figure * 1000) / 1000; }

int64_t Allocations() { return allocations; }

}  // namespace tools
