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
    txtNotice->SetTerm(fmt::format("Save/{}", EnumName(notice)));
    toast->SetActive(true);
    co_await Tween(toast).Opacity(1, kFadeSeconds).IgnoreTimeScale();
    co_await RealSeconds(kReadingSeconds);
    co_await Tween(toast).Opacity(0, kFadeSeconds).IgnoreTimeScale();
    toast->SetActive(false);
  }

  Bound<Node> toast{this, "toast"};
  Bound<Label> txtNotice{this, "txtNotice"};
  RoutineHandle showing;
};
REGISTER_COMPONENT(SaveNotice);

}  // namespace game
