#pragma once

#include "game/core/Engine.h"

namespace game {

/// A floating tip beside something on the screen.
class TipText final : public Component {
 public:
  /// Shows the term below `anchor`.
  static void CreateSocialError(Node& anchor, std::string_view term);
};

}  // namespace game
