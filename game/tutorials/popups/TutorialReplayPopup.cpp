#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/map/ManageLevel.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// Says, once, that a level with stars can be played again, and then opens the tapped level.
class TutorialReplayPopup final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::TutorialReplayPopup; }
  int GetPriority() const override { return Priority; }

  void Hide() override {
    if (ManageLevel::Instance) ManageLevel::Instance->ReShowLevel(GameSetting::NumLevelClick);
    PopupBase::Hide();
  }

 private:
  void OnStarted() override {
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_REPLAY);
    StartRoutine(CycleStars());
  }

  /// In step with the skeleton, which wins a star every two seconds.
  Routine CycleStars() {
    static constexpr std::string_view lstReward[] = {"ui/coins", "ui/key", "ui/gems"};
    while (true) {
      BoxReward->SetActive(false);
      Level->Play("SuperStar2");
      co_await Seconds(1);
      for (const std::string_view reward : lstReward) {
        BoxReward->SetSprite(reward);
        BoxReward->SetActive(true);
        StartRoutine(Bounce());
        co_await Seconds(2);
      }
    }
  }

  Routine Bounce() {
    static constexpr float kScales[] = {1.1f, 0.95f, 1.05f, 1};
    for (const float scale : kScales) co_await Tween(BoxReward).Scale(scale, 0.2f);
  }

  Bound<Skeleton> Level{this, "Level"};
  Bound<Image> BoxReward{this, "BoxReward"};
};
REGISTER_COMPONENT(TutorialReplayPopup);

}  // namespace game
