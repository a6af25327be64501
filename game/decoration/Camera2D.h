#pragma once

#include "game/core/Engine.h"

namespace game {

/// Keeps a decoration scene's camera over its resort's picture, whatever the size of the view.
class Camera2D final : public Component {
 public:
  /// The resort's picture in world units: the seaside, then the lake.
  static constexpr Vec2 kAreaSizes[] = {{76.8f, 43.2f}, {139.5f, 41.3f}};

  void Describe(Attributes& attributes) override;
  /// Where the camera's middle may go, for the camera's size and the window's shape now.
  void UpdateBounds();

  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  Vec2 Size = kAreaSizes[0];
  Vec2 Offset{0};  ///< The middle of the picture.

 private:
  void OnStarted() override;
  void Update() override;
  void LateUpdate() override;

  std::string Area = "Resort/background";  ///< The name of the resort's picture in the scene.
  int IDDecorate = 1;
};

}  // namespace game
