#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace tools {

/// Adds its figures to the object that the benchmark prints.
using Measurement = void (*)(engine::Json& figures);

/// Define one beside each measurement. Its name selects it on the command line.
struct Benchmark {
  Benchmark(std::string_view name, Measurement measure);

  static std::vector<const Benchmark*>& All();

  std::string_view name;
  Measurement measure;
};

double Milliseconds(const std::function<void()>& work);
/// The value that this fraction of the samples does not exceed: 0.5 is the median.
double Percentile(std::vector<double> samples, double fraction);
/// To three decimals, which is more than any of these figures can be trusted to.
double Rounded(double figure);
/// Calls of `operator new` on this thread so far.
int64_t Allocations();

}  // namespace tools
