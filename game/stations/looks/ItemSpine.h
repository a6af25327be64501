#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"

namespace game {

/// An animated part of a station, on the node of its skeleton. Its names are `Look` patterns:
///   <Skeleton component="ItemSpine" skeleton="bowl" items="9" idle="lv#-idle" tap="lv#-active"/>
class ItemSpine final : public Component {
 public:
  /// Plays `tap`, if there is one, and goes back to `idle`.
  void PlayItemClickEffect(float timeScale = 1);
  /// The bin swallows something.
  void ClickRecycle();
  /// Loops `working` or `idle`, if there is a `working`.
  void SetWorking(bool isWorking);

  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override;

  std::vector<int> items;
  std::string idle;
  std::string tap;
  std::string working;
  std::string levelSkin;
};

}  // namespace game
