#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

/// Shows how near the player is to the keys that the next gate, or the next world, asks for.
class KeyPopup : public PopupBase {
 private:
  void OnEnabled() override;

  Bound<ProgressBar> keyBar{this, "keyBar"};
  Bound<Label> txtKeys{this, "txtKeys"};
};

/// Points to a level that still holds its key.
class FindKey final : public KeyPopup {
 private:
  void OnCreated() override;
  void Go();

  Bound<Label> txtWhere{this, "txtWhere"};
  Handler onGo{this, "Go", &FindKey::Go};
  int level = 1;
};

/// Offers to open the gate.
class UnlockLevel final : public KeyPopup {
 private:
  void Unlock();

  Handler onUnlock{this, "Unlock", &UnlockLevel::Unlock};
};

/// Pays the gift for a world's last key as it opens, and offers the way on.
class UnlockNewWorld final : public PopupBase {
 public:
  static inline Ref<UnlockNewWorld> Instance;

  void Hide() override;

 private:
  void OnCreated() override;
  void Go();
  void ShowSample();

  Bound<Node> rewardRow{this, "rewardRow"};
  Bound<Label> txtNext{this, "txtNext"};
  Handler onGo{this, "Go", &UnlockNewWorld::Go};
  Handler onSample{this, "ShowSample", &UnlockNewWorld::ShowSample};
};

}  // namespace game
