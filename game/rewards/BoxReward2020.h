#pragma once

#include "game/rewards/reveal/RewardReveal.h"
#include "game/ui/popup/Opening.h"

namespace engine {
class Particles;
class Skeleton;
}  // namespace engine

namespace game {

/// A chest that the player taps open to see rewards that are already theirs. As it closes it ends
/// one show request of the compact bar, if its opener made one.
class BoxReward2020 : public RewardReveal, public OpensWith<RewardList> {
 public:
  static inline Ref<BoxReward2020> Instance;
  /// Opens a box with these in it.
  static Ref<BoxReward2020> Reveal(const RewardList& rewards);
  void Opened(RewardList rewards) override { Fill(rewards); }

  BoxReward2020() : RewardReveal{{.iconScale = 0.7f, .closeAfter = 0.6f}} {}

  /// Once, as this box closes after its items have flown.
  Signal<> closed;

  void CreateOneItems(Reward reward) override;
  NamePopups GetNamePopup() const override { return NamePopups::BoxReward2020; }
  int GetPriority() const override { return Priority; }

 protected:
  void OnCreated() override;
  void OnEnabled() override { StartRoutine(PlayAnimBox()); }
  void OnClosing() override;
  virtual Routine PlayAnimBox();
  virtual Routine ClickBox();
  /// The items leap out of the opened box.
  void AllStepSpawItem();

  Bound<Skeleton> animBoxReward{this, "animBoxReward"};
  Bound<Button> btnBox{this, "btnBox"};
  BoundList<Node> lstEffect{this, "lstEffect"};
  BoundList<Particles> LstPaper{this, "LstPaper"};
  BoundList<Particles> EffectSpawBox{this, "EffectSpawBox"};

 private:
  Handler onClickBox{this, "ClickBox", &BoxReward2020::ClickBox};
  int coinsInside = 0;
  int gemsInside = 0;
};

/// The box of the gift for a player who has been away.
class WelcomeBack final : public BoxReward2020 {
 public:
  static inline Ref<WelcomeBack> instance;

  NamePopups GetNamePopup() const override { return NamePopups::WelcomeBack; }
  int GetPriority() const override { return 1; }

 private:
  void OnCreated() override;
};

}  // namespace game
