#include "engine/base/PerRun.h"

#include <vector>

namespace engine {
namespace {

struct Resets {
  std::vector<void (*)()> once;
  std::vector<void (*)()> always;
};

Resets& TheResets() {
  static Resets resets;
  return resets;
}

}  // namespace

void AtEndOfRun(void (*reset)()) { TheResets().once.push_back(reset); }

void EndRun() {
  for (auto reset : TheResets().always) reset();
  // Newest first. A destructor may bring another one to life, which then goes next.
  auto& once = TheResets().once;
  while (!once.empty()) {
    const auto reset = once.back();
    once.pop_back();
    reset();
  }
}

ResetEachRun::ResetEachRun(void (*reset)()) { TheResets().always.push_back(reset); }

}  // namespace engine
