#pragma once

namespace game {

/// The social network's friends who play, and the lives they exchange.
class SocialFriends {
 public:
  /// Shows the friends afresh, if their screen is open.
  static void RefreshData();
};

/// The popup that offers the social network's login, with its reward for the first.
class UIPopupLoginFB {
 public:
  /// Grants the first login's reward, if the popup is open.
  static void RewardFB();
};

}  // namespace game
