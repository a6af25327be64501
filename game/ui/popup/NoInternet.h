#pragma once

#include "game/core/Engine.h"

namespace game {

/// A screen with a notice of its own for a tap made offline: the map, while it is loaded.
class OfflineNotice {
 public:
  virtual void OnInitUINoInternet(bool isFPE) = 0;
  /// Set with `{this, Lifetime()}`; while it is empty, the short notice answers.
  static Ref<OfflineNotice>& Current();

 protected:
  ~OfflineNotice() = default;
};

/// Tells the player that what they tapped needs the internet, over whatever scene is up: the map's
/// own notice while the map shows, the short notice that every scene can show anywhere else, so a
/// tap made offline is always answered. `isFPE` gives the map's notice the first-purchase
/// offer's words.
void ShowNoInternet(bool isFPE = false);

/// Whether the device is online; offline it tells the player so first, as `ShowNoInternet` does:
///   if (!RequireInternet()) return;
bool RequireInternet();

}  // namespace game
