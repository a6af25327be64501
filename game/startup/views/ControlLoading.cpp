#include "engine/text/Label.h"
#include "game/core/Engine.h"

namespace game {

/// Shows one of the tips, drawn anew each time it is switched on. The label follows the language.
class ControlLoading final : public Component {
  static constexpr int kTips = 30;

  void OnEnabled() override {
    tip->SetTerm(fmt::format("Tips/Tip{}", Random::Range(1, kTips + 1)));
  }

  Bound<Label> tip{this, "tip"};
};
REGISTER_COMPONENT(ControlLoading);

}  // namespace game
