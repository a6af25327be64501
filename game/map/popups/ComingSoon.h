#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class InputField;
}  // namespace engine

namespace game {

/// Tells of the restaurant to come at the end of the last road and, where a mailing list is set
/// up, signs the player up to hear when it opens.
class ComingSoon final : public PopupBase {
 private:
  void OnEnabled() override;
  void Subscribe();
  /// The sign-up while there is a list and the player is not on it; a thank-you once they are.
  void ShowSubscription();

  Bound<InputField> inputEmail{this, "inputEmail"};
  Bound<Node> subscription{this, "subscription"};
  Bound<Node> txtSubscribed{this, "txtSubscribed"};
  Handler onSubscribe{this, "Subscribe", &ComingSoon::Subscribe};
};

}  // namespace game
