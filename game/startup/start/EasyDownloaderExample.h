#pragma once

#include "game/core/Engine.h"

namespace game {

/// Opens the game: fits it to the machine, refreshes the content, and then sends the player to the
/// consent, the conversion of an old save, the version check or straight into the game.
class EasyDownloaderExample final : public Component {
 private:
  void OnEnabled() override;
  void OnStarted() override;
  Routine Prepare();
  Routine LoadVersionDB();
  Routine DownloadDB(std::string version);
  void PlesseNextScene();

  Bound<Node> _policy{this, "_policy"};
  Bound<Node> popupNewGame{this, "popupNewGame"};
};

}  // namespace game
