#pragma once

#include <optional>

#include "game/core/Engine.h"

namespace engine {
class InputField;
}

namespace game {

/// The testers' popup that sets a level's stars, deletes a preference, or unlocks a world up to a
/// level.
class DeletePrefs final : public Component {
 public:
  void DeleteKey();
  void Unlock();
  /// Shows the keys and gates of the map that is open as the save now has them.
  void EffectUnlock();

  /// The key gate after unlocking up to `level`: a level ending in 0 is a gate, one ending in 1
  /// follows one, and any other waits for the next.
  static int GateLevel(int level);
  /// Whether the map of `world` is on this device, so that the game can go there.
  static bool MapOnDevice(int world);

 private:
  void Close() { GetNode().Destroy(); }

  Bound<InputField> txtLevel{this, "txtLevel"};
  Bound<InputField> txtRank{this, "txtRank"};
  Bound<InputField> txtKey{this, "txtKey"};
  Handler onDelete{this, "DeleteKey", &DeletePrefs::DeleteKey};
  Handler onUnlock{this, "Unlock", &DeletePrefs::Unlock};
  Handler onClose{this, "Close", &DeletePrefs::Close};
};

}  // namespace game
