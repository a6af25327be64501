#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/assets/Sprite.h"
#include "game/core/Singletons.h"

namespace engine {
class Image;
}

namespace game {

class AvatarCache;
class GoalFlights;

/// What has to outlive a scene: the way to the showing scene's canvas, the daily reset, and
/// requests that the level leaves for the map.
class GameController final : public SingletonPersistent<GameController> {
 public:
  /// Asks a well-known page (the setting "ProbeUrl"), and waits a moment for its answer.
  static bool CheckInterNet();

  /// A cover has let the next scene in: binds to it once the old one is gone.
  void ReLoadCameraCanvas();
  void LoadCameraCanvasDecorate();

  /// Opens the full-star popup when the map is next shown.
  void ShowFullStar(int IDRes);

  /// Shows the picture behind an address in `AvarFBPreview`. `onLoaded` hears only of a download.
  void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl,
                                  std::function<void(SpritePtr)> onLoaded,
                                  Ref<Image> AvarFBPreview);

  static constexpr char objEffectUseBoost1[] = "UI/Gameplay/EffectUseBoost1";
  static constexpr char objEffectUseBoost3[] = "UI/Gameplay/EffectUseBoost3";

  Ref<Node> canvas;  ///< Absent in a scene without one.
  Ref<Node> CameraCanvasDecorate, CameraDecorate, CanvasDecorate;
  Vec2 positionTips{0};  ///< Where the last tip was shown.
  /// Whether the popup is owed, and for which restaurant. The popup clears it once it has paid.
  std::pair<bool, int> ShowingFullStar{false, 0};

 private:
  void OnCreated() override;
  void OnStarted() override;

  void LoadCanvas();
  Routine IEReloadCameraCanvas();
  void StopSceneWork();
  void ChangeSizeMainCamera(int size);
  Routine IEShowFullStar(int IDRes);
  Routine ActionCompleHideEventRWard(bool isHideLeadB);

  Bound<GoalFlights> flights{this, "flights"};
  Bound<AvatarCache> avatars{this, "avatars"};
};

}  // namespace game
