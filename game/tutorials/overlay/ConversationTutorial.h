#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Phrase.h"
#include "game/core/Engine.h"
#include "game/tutorials/overlay/GuidePlacement.h"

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
  /// Keeps both on the screen, off `focus` (in the overlay's space) and off what she speaks of,
  /// every control on the screen and any title or counter.
  void Follow(std::vector<Rect> focus, bool asksForTap);

 private:
  /// How narrow her words may wrap, as parts of their width in the template.
  static constexpr std::array kWraps{1.0f, 0.75f, 0.5f};

  /// Where her bubble stands to her figure. `Across` is the other side from the step's own.
  enum class Side { Beside, Across, Above, Below, Alone };
  struct Pose {
    Side side;
    int wrap;  ///< In `kWraps`.
  };
  /// A pose worked out, in the panel's space as the template faces.
  struct Layout {
    Rect bubble;
    Vec2 text{0};
    Vec2 tail{0};  ///< In the bubble's space.
    float tailTurn = 0;
    bool isMirrored = false;
    bool hasFigure = true;
  };
  /// The template's own, before any pose.
  struct Natural {
    Rect figure, bubble;
    Vec2 text{0};
    float tailHeight = 0;  ///< In the panel's space: level with her mouth.
  };
  /// What her place follows: while none of it changes, she stays where she is.
  struct Inputs {
    GuideSurroundings around;
    Vec2 wanted{0};
    float dir = 0;
    std::string words;
    bool asksForTap = false;  ///< Whether the hint to tap hangs from her bubble.

    bool operator==(const Inputs&) const = default;
  };

  /// Picks her pose, her scale and her place.
  void Place(const GuideSurroundings& around);
  Layout LayoutOf(Pose pose) const;
  GuideShape ShapeOf(const Layout& layout) const;
  void Apply(const Layout& layout);
  /// Where the hint to tap hangs, from the middle of her bubble.
  static float HintOffset(const Layout& layout);
  /// How tall her words are at each wrap.
  void MeasureWords();

  Bound<Node> panel{this, "panel"};
  Bound<Node> figure{this, "figure"};
  Bound<Node> bubble{this, "bubble"};
  Bound<Node> tail{this, "tail"};
  Bound<Node> GroupText{this, "GroupText"};
  Bound<TextStyle> txtTutorial{this, "txtTutorial"};
  Bound<Node> tapToContinue{this, "tapToContinue"};
  Bound<Skeleton> animMC{this, "animMC"};
  engine::Phrase said;
  Vec2 wanted{0};
  float dir = 1;
  bool isShown = false;
  std::optional<Natural> natural;
  std::string measured;
  std::array<float, kWraps.size()> textHeights{};
  std::optional<Inputs> placedFor;
};

}  // namespace game
