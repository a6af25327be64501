#pragma once

#include "game/core/Engine.h"

namespace game {

/// Asks for a rating after a won level. Rating or writing to us ends the asking for good.
class RateScript final : public Component {
 public:
  /// Not once the player has answered, nor while the setting "StoreUrl" names no page to rate on.
  static bool MayAsk();

 private:
  void OnEnabled() override;
  void Rate();
  void SendEmail();
  void NoThanks();
  void HideComplete();

  Bound<Node> btnContactus{this, "btnContactus"};
  Handler onRate{this, "Rate", &RateScript::Rate};
  Handler onSendEmail{this, "SendEmail", &RateScript::SendEmail};
  Handler onNoThanks{this, "NoThanks", &RateScript::NoThanks};
  Handler onHideRate{this, "HideRate", &RateScript::HideComplete};
};

}  // namespace game
