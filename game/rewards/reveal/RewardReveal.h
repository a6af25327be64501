#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
}

namespace game {

class ItemRewardIAP2020;

/// What the popups that reveal rewards share: the items, the continue button, and the flight to the
/// counters. They grant nothing; whoever opens one has done that.
class RewardReveal : public PopupBase {
 public:
  /// Adds an item, which stays unseen until the reveal.
  virtual void CreateOneItems(Reward reward);
  void Fill(const RewardList& rewards);
  /// The player goes on: the items fly off, and the popup closes after them.
  void Hide() override;

 protected:
  /// How an item leaves.
  struct Departure {
    float iconScale;
    float closeAfter;  ///< Seconds from the landing.
  };

  explicit RewardReveal(Departure departure) : departure{departure} {}

  void OnCreated() override { PrepareReveal(); }
  /// What every reveal does when it is made, for one that does none of its base's other steps.
  void PrepareReveal();
  /// Purchases open with a sound of their own; other rewards come quietly.
  virtual bool PlaysPurchaseSound() const { return true; }
  static void PopIn(ItemRewardIAP2020& item, float delay, float seconds);
  void ShowContinueButton(float seconds);
  virtual Routine FlyItemReward();
  virtual void OnClosing() {}

  std::vector<Ref<ItemRewardIAP2020>> Clones;
  Bound<Node> imgBlack{this, "imgBlack"};
  bool keepsBackdrop = false;

 private:
  void Fly(ItemRewardIAP2020& item);
  void Land(REWARD_TYPE type, bool flew);
  void ShowSample();

  const Departure departure;
  Bound<Node> Parent{this, "Parent"};
  Bound<Node> btnTaptocontinue{this, "btnTaptocontinue"};
  Bound<Node> btnBackpackfake{this, "btnBackpackfake"};
  Bound<Node> ribbon{this, "ribbon"};
  MaybeBound<Node> txtPur{this, "txtPur"};
  Handler onSample{this, "ShowSample", &RewardReveal::ShowSample};
  bool leaving = false;
};

}  // namespace game
