#include "platform/BootClock.h"

#include <ctime>
#include <fstream>

#include "engine/base/PerRun.h"
#include "engine/time/WallClock.h"
#include "platform/Device.h"

namespace platform::BootClock {
namespace {

using engine::TimeSpan;

struct State {
  std::optional<Reading> simulated;
};

/// The system's name for its current start, which changes with every start and only then.
const std::string& SystemBoot() {
  static const std::string boot = [] {
    std::string id;
    std::ifstream{"/proc/sys/kernel/random/boot_id"} >> id;
    return id;
  }();
  return boot;
}

std::optional<Reading> SystemReading() {
  timespec now{};
  if (SystemBoot().empty() || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const int64_t ticks =
      now.tv_sec * TimeSpan::kSecond + now.tv_nsec / (1'000'000'000 / TimeSpan::kSecond);
  return Reading{SystemBoot(), TimeSpan{ticks}};
}

}  // namespace

std::optional<TimeSpan> Reading::Since(const Reading& earlier) const {
  if (boot != earlier.boot || sinceBoot < earlier.sinceBoot) return std::nullopt;
  return sinceBoot - earlier.sinceBoot;
}

std::optional<Reading> Now() {
  if (const auto& simulated = engine::PerRun<State>().simulated) return simulated;
  if (engine::WallClock::IsSimulated()) return std::nullopt;
  return SystemReading();
}

void Simulate(std::optional<Reading> from) {
  // A later run on the same save must not read as the same start unless it is told so.
  engine::PerRun<State>().simulated = from ? *from : Reading{Device::NewGuid(), TimeSpan{}};
}

void Advance(double seconds) {
  if (auto& simulated = engine::PerRun<State>().simulated; simulated && seconds > 0) {
    simulated->sinceBoot = simulated->sinceBoot + TimeSpan::FromSeconds(seconds);
  }
}

}  // namespace platform::BootClock
