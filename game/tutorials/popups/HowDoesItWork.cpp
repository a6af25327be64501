#include "game/core/Engine.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

/// An explanation inside another screen, whose parts appear one after another each time it is
/// activated. The last two, a closing line and the prompt to go on, only fade in.
class HowDoesItWork final : public Component {
 private:
  void OnEnabled() override {
    for (const auto& part : group) {
      Tween(part).KillAll();
      part->opacity = 0;
      part->SetScale(1);
    }
    StartRoutine(RevealAll());
  }

  bool IsClosingPart(int index) const { return index > 0 && index >= group.Size() - 2; }

  Routine RevealAll() {
    for (int index = 0; index < group.Size(); ++index) {
      if (index > 0) co_await Seconds(IsClosingPart(index) ? 0.3f : 0.4f);
      StartRoutine(Reveal(index));
    }
  }

  Routine Reveal(int index) {
    if (index > 0) co_await Seconds(0.2f);
    Tween(group[index]).Opacity(1, 0.3f);
    if (IsClosingPart(index)) co_return;
    Tween(group[index]).Scale(1.08f, 0.25f);
    co_await Seconds(0.2f);
    Tween(group[index]).Scale(1, 0.1f).Ease(Ease::Linear);
  }

  void Hide() {
    AudioManage::PlayButtonClose();
    SetActive(false);
  }

  BoundList<Node> group{this, "group"};
  Handler onHide{this, "Hide", &HowDoesItWork::Hide};
};
REGISTER_COMPONENT(HowDoesItWork);

}  // namespace game
