#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace platform::Links {
class Outcome;
}  // namespace platform::Links

namespace game {

/// Tells of the restaurant to come at the end of the last road and, where a mailing list is set
/// up, signs the player up to hear when it opens.
class ComingSoon final : public PopupBase {
 private:
  void OnEnabled() override;
  void Subscribe();
  /// She is on the list only once the page opened for her; else she is told that it did not.
  Routine SignUp(platform::Links::Outcome page);
  /// The sign-up while there is a list and the player is not on it; a thank-you once they are.
  void ShowSubscription();
  /// In place of the line on the restaurant to come, so that she sees it where she looks.
  void ShowNotOpened(bool shown);

  Bound<InputField> inputEmail{this, "inputEmail"};
  Bound<Node> subscription{this, "subscription"};
  Bound<Button> btnSubscribe{this, "btnSubscribe"};
  Bound<Node> txtLine{this, "txtLine"};
  Bound<Node> txtNotOpened{this, "txtNotOpened"};
  Bound<Node> txtSubscribed{this, "txtSubscribed"};
  Handler onSubscribe{this, "Subscribe", &ComingSoon::Subscribe};
};

}  // namespace game
