#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CheckNewVersion;
class DownloadSceneDownload;
class ProcessLoading;

/// Checks the game's version, and starts the game once.
class DataController final : public Component {
 public:
  /// Only in the start scene.
  static inline Ref<DataController> Instance;

  /// The restaurant that the player has reached in a world.
  static int GetIDRes(int idWorld);

  /// Leads to the update popup, the what's-new popup or the game.
  void CheckUpdateVersion();
  void StartGame();
  /// Goes to the second world's map, once that is installed.
  void ReStartGame();
  /// A download has stalled or failed: retry it, or ask for a connection.
  void CheckDisconnect();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override { Instance = nullptr; }
  void CheckThanksUpdate();
  /// Logs a save begun anew in, and begins the game on what the account gave it, if anything.
  Routine AskTheAccountFirst();
  void Begin();
  void StartWorld1();
  void StartWorld2();
  void Load(int scene);
  void UpdateUISync();

  Bound<Label> txtVersion{this, "txtVersion"};
  Bound<Node> objWaiting{this, "objWaiting"};  ///< Shown until a bar takes its place.
  Bound<ProcessLoading> _loading{this, "_loading"};
  Bound<DownloadSceneDownload> objDownload{this, "objDownload"};
  Bound<CheckNewVersion> ObjUpdate{this, "ObjUpdate"};
  Handler onUpdateUISync{this, "UpdateUISync", &DataController::UpdateUISync};
  bool isStartGame = false;
  bool accountAsked = false;  ///< Once a run: a start again after a download does not wait again.
};

}  // namespace game
