#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

/// A bucket of requests per device, or per address, filled at a steady rate.
class Limiter {
 public:
  Limiter(double burst, double perSecond) : burst{burst}, rate{perSecond} {}
  /// `count` at once, and as many again over each hour; a count of 0 allows everything.
  static Limiter PerHour(unsigned count) { return {double(count), count / 3600.0}; }
  bool Allow(std::string_view key);
  /// Undoes one `Allow` that let `key` pass.
  void GiveBack(std::string_view key);

 private:
  struct Bucket {
    double tokens, at;
  };
  const double burst, rate;
  std::mutex mutex;
  std::unordered_map<std::string, Bucket> buckets;
};

}  // namespace server
