#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
class ProgressBar;
class Skeleton;
}  // namespace engine

namespace game {

/// The cover of the start scene: a bar that fills in a second while the first scene is held back.
class ProcessLoading final : public PopupBase {
 public:
  /// Only while it is showing.
  static inline Ref<ProcessLoading> Instance;

  /// Shows the cover. Does nothing while an earlier request is under way.
  void StartLoading(int nextScene);

  NamePopups GetNamePopup() const override { return NamePopups::ProcessLoading; }

 private:
  void OnEnabled() override;
  void OnDisabled() override { Instance = nullptr; }
  Routine PlayCake();
  Routine Load(int nextScene);
  void ShowFill(float fill);

  Bound<Label> txtProgress{this, "txtProgress"};
  Bound<ProgressBar> progressBar{this, "progressBar"};
  MaybeBound<Skeleton> animCake{this, "animCake"};
  MaybeBound<Node> imgLoading{this, "imgLoading"};  ///< Shown once the bar is full.
  MaybeBound<Node> blur{this, "blur"};
  RoutineHandle loading;
  float startFill = 0;
};

}  // namespace game
