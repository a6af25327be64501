#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The player's avatar, frame, name and id.
class ProfileCard final : public Component {
 public:
  /// Logs in again, for the profile that comes with the reply.
  void Reload();

 private:
  void OnEnabled() override { Show(); }
  void Show();

  Bound<Image> imgAvar{this, "imgAvar"};
  Bound<Image> imgFrame{this, "imgFrame"};
  Bound<Label> txtUserName{this, "txtUserName"};
  Bound<Label> txtUserId{this, "txtUserId"};
};

}  // namespace game
