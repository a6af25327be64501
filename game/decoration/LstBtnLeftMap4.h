#pragma once

#include "game/core/Engine.h"

namespace game {

/// A short column of buttons at a resort's left edge, each of which announces itself for the
/// scene's hub to act on. In the resorts only the lucky wheel shows, once there is one: the side
/// menu carries the way back and the missions, which this strip's own buttons announce to no one.
/// The gallery shows all of them.
class LstBtnLeftMap4 final : public Component {
 public:
  static inline Ref<LstBtnLeftMap4> Instance;

  void ClickBtnBackMap();
  void ClickBtnMission();
  void ClickBtnSpinWheel();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void ShowSample();

  Bound<Node> btnBackMap{this, "btnBackMap"};
  Bound<Node> btnMission{this, "btnMission"};
  Bound<Node> btnSpinWheel{this, "btnSpinWheel"};
  Bound<Node> btnTutMission{this, "btnTutMission"};  ///< Does nothing; kept for the tutorial's eye.
  Handler onBack{this, "ClickBtnBackMap", &LstBtnLeftMap4::ClickBtnBackMap};
  Handler onMission{this, "ClickBtnMission", &LstBtnLeftMap4::ClickBtnMission};
  Handler onSpin{this, "ClickBtnSpinWheel", &LstBtnLeftMap4::ClickBtnSpinWheel};
  Handler onSample{this, "ShowSample", &LstBtnLeftMap4::ShowSample};
};

}  // namespace game
