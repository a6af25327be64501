#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A root that fills the viewport and measures in canvas units, whatever the camera does. It draws
/// on the layer `UI` unless given another.
class Canvas final : public Component {
 public:
  /// After the camera or the window has changed.
  static void FitAll();

 private:
  void OnLoaded() override;
  void Fit();
};

/// Shrinks its node on narrow windows, so that all of its width shows.
class FitWidth final : public Component {
  void OnEnabled() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace engine
