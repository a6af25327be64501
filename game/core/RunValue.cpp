/*
 * Owns the slots behind all RunValue references and sets each back to its initial value through
 * one ResetEachRun callback.
 */
#include "game/core/RunValue.h"

#include <vector>

#include "engine/base/PerRun.h"

namespace game::detail {
namespace {

// Created on first use, since globals in other source files may register before this file's own
// are initialized. The slots are held by pointer, so references into them survive the vector's
// growth.
std::vector<std::unique_ptr<RunValueSlot>>& Slots() {
  static std::vector<std::unique_ptr<RunValueSlot>> slots;
  return slots;
}

const engine::ResetEachRun reset{[] {
  for (const auto& slot : Slots()) slot->Reset();
}};

}  // namespace

void KeepRunValue(std::unique_ptr<RunValueSlot> slot) { Slots().push_back(std::move(slot)); }

}  // namespace game::detail
