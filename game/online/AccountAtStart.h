#pragma once

#include "game/core/CoreSignals.h"
#include "game/core/Engine.h"

namespace game {

/// Answers the start's question whose device this is with a login, for the start stands under the
/// online side and cannot send one itself.
class AccountAtStart final : public Component, public DeviceAccount {
 public:
  void Ask() override;
  bool IsChoosing() const override;
  void GiveUp() override;

 private:
  void OnEnabled() override { Signals().deviceAccount = {this, Lifetime()}; }
};

}  // namespace game
