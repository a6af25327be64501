#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

/// Mirrors another bar and its text, such as those of a download.
class UpdateProgress final : public Component {
 public:
  static inline Ref<UpdateProgress> Instance;

  // What it mirrors.
  MaybeBound<Image> imgProgress1{this, "imgProgress1"};
  MaybeBound<Label> txtTexprogress1{this, "txtTexprogress1"};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

  Bound<ProgressBar> progressBar{this, "progressBar"};
  Bound<Label> txtTexprogress{this, "txtTexprogress"};
};

}  // namespace game
