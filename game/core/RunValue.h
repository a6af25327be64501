#pragma once

#include <memory>
#include <utility>

namespace game {
namespace detail {

struct RunValueSlot {
  virtual ~RunValueSlot() = default;
  virtual void Reset() = 0;
};

void KeepRunValue(std::unique_ptr<RunValueSlot> slot);

}  // namespace detail

/// Storage for a global that goes back to `initial` whenever a run of the game ends:
///   inline int& Rate_Num = RunValue(5);
template <class T>
T& RunValue(T initial = T{}) {
  struct Slot final : detail::RunValueSlot {
    explicit Slot(T first) : initial{std::move(first)} {}
    void Reset() override { value = initial; }

    const T initial;
    T value = initial;
  };
  auto slot = std::make_unique<Slot>(std::move(initial));
  T& value = slot->value;
  detail::KeepRunValue(std::move(slot));
  return value;
}

}  // namespace game
