#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/core/Engine.h"
#include "game/core/Singletons.h"

namespace game {

/// Tells the player, in any scene, when the save could not be written or had to be restored.
class SaveNotice final : public SingletonPersistent<SaveNotice> {
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kReadingSeconds = 7;

  void Update() override {
    if (!IsTheInstance() || showing.IsRunning()) return;
    if (const auto notice = Prefs::TakeNotice()) showing = StartRoutine(Show(*notice));
  }

  Routine Show(Prefs::Notice notice) {
    const Ref<Node> toast = Instantiate("Start/SaveToast");
    toast->KeepAcrossScenes();
    toast->GetInChildren<Label>()->SetTerm(fmt::format("Save/{}", EnumName(notice)));
    toast->opacity = 0;
    co_await Tween(toast).Opacity(1, kFadeSeconds).IgnoreTimeScale();
    co_await RealSeconds(kReadingSeconds);
    co_await Tween(toast).Opacity(0, kFadeSeconds).IgnoreTimeScale();
    toast->Destroy();
  }

  RoutineHandle showing;
};
REGISTER_COMPONENT(SaveNotice);

}  // namespace game
