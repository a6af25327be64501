#pragma once

#include <optional>

#include "engine/text/Localisation.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace game {

enum class TipDirection { Up, Down, Left, Right };

struct TipOptions {
  TipDirection direction = TipDirection::Up;
  Vec2 margin{0};  ///< From the anchor.
  TermParameters textParams;
  // Each of these, when set, replaces the template's.
  std::optional<float> textWidth;
  std::optional<float> textHeight;
  Action onEnd;
};

/// A short message that drifts away from a point of the screen and is gone in a second.
class TipText final : public Component {
 public:
  /// Without an anchor it starts from the middle of the scene's canvas.
  static void Create(Node* anchor, std::string_view term, const TipOptions& options = {});
  /// In the look of an error, beside a button.
  static void CreateSocialError(Node& anchor, std::string_view term,
                                const TipOptions& options = {.margin{-30, 40}});

  void Describe(Attributes& attributes) override;

 private:
  void Init(std::string_view term, const TipOptions& options);
  /// Out of the lists that would cut it off, and inside the window from start to end.
  void StandClear(Vec2 drift);

  Bound<Label> txtMsg{this, "txtMsg"};
  float deltaPos = 40;
  float timeTween = 1;
};

}  // namespace game
