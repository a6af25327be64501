#pragma once

namespace game {

/// The social network's friends who play, and the lives they exchange.
class SocialFriends {
 public:
  /// Shows the friends afresh, if their screen is open.
  static void RefreshData();
};

}  // namespace game
