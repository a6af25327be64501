#pragma once

#include <vector>

#include "engine/text/Phrase.h"
#include "game/core/Engine.h"

namespace engine {
class Skeleton;
}

namespace game {

class TextStyle;

/// The guide and her speech bubble.
class ConversationTutorial final : public Component {
 public:
  /// `position` is in canvas units. With a `dir` of 1 she stands on the left, with -1 on the right.
  void OnConversation(Vec2 position, const engine::Phrase& words, float dir);
  void OnClear() { isShown = false; }
  /// Keeps both on the screen, off `focus` (in the overlay's space) and off any title or counter.
  void Follow(std::optional<Rect> focus, bool asksForTap);

 private:
  /// Her figure and her bubble, in her own space at her full size.
  std::vector<Rect> Parts() const;

  Bound<Node> panel{this, "panel"};
  Bound<Node> figure{this, "figure"};
  Bound<Node> bubble{this, "bubble"};
  Bound<Node> GroupText{this, "GroupText"};
  Bound<TextStyle> txtTutorial{this, "txtTutorial"};
  Bound<Node> tapToContinue{this, "tapToContinue"};
  Bound<Skeleton> animMC{this, "animMC"};
  engine::Phrase said;
  Vec2 wanted{0};
  bool isShown = false;
};

}  // namespace game
