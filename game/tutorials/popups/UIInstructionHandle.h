#pragma once

#include <optional>
#include <span>

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

/// A bar at the side of a level that slides out to show how a dish is made.
class UIInstructionHandle final : public Component {
 public:
  static inline Ref<UIInstructionHandle> Instance;

  void OnMoveOut();
  void OnMoveIn();
  /// Ingredients beyond the bar's slots are left out.
  void OnSetInstruction(SpritePtr spriteItem, std::span<const SpritePtr> spriteIngredients);

  /// Where the tucked bar's arrow ends, in the bar's parent's space: the room it takes from the
  /// window's edge.
  float TuckedRight() const;
  /// In the top row, at the height `rowY`, or where the template put it, under the row.
  void StandInRow(bool inRow);

  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void LateUpdate() override;
  void OnDisabled() override { Instance = nullptr; }
  void OnClickInstructionButton();
  TweenHandle SlideTo(Vec2 position);
  /// Where the card stands, slid out.
  Vec2 OutPosition() const;
  void ShowSample();

  Bound<Node> imgBar{this, "imgBar"};
  Bound<Button> btnBar{this, "btnBar"};
  Bound<Image> imgItem{this, "imgItem"};
  BoundList<Image> imgIngredient{this, "imgIngredient"};
  BoundList<Node> imgPlus{this, "imgPlus"};  ///< Each stands after the slot of its number.
  Handler onMoveOut{this, "OnMoveOut", &UIInstructionHandle::OnMoveOut};
  Handler onMoveIn{this, "OnMoveIn", &UIInstructionHandle::OnMoveIn};
  Handler onClick{this, "OnClickInstructionButton", &UIInstructionHandle::OnClickInstructionButton};
  Handler onSample{this, "ShowSample", &UIInstructionHandle::ShowSample};

  Vec2 startBarPosX{-285, 0};  ///< Tucked in.
  Vec2 endBarPosX{-24, 0};
  float rowY = 0;
  std::optional<Vec2> underRowAt;  ///< Where the template put it, once it has moved.
  bool isLock = false;             ///< A move that the button started is running.
  TweenHandle slide;
};

}  // namespace game
