#pragma once

#include "game/core/Engine.h"

namespace game {

/// Asks for a rating after a won level. Rating or writing to us ends the asking for good.
class RateScript final : public Component {
 private:
  void Rate();
  void SendEmail();
  void NoThanks();
  void HideComplete();

  Handler onRate{this, "Rate", &RateScript::Rate};
  Handler onSendEmail{this, "SendEmail", &RateScript::SendEmail};
  Handler onNoThanks{this, "NoThanks", &RateScript::NoThanks};
  Handler onHideRate{this, "HideRate", &RateScript::HideComplete};
};

}  // namespace game
