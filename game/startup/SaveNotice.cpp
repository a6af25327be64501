#include <deque>
#include <string>

#include "engine/base/PerRun.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/core/Engine.h"
#include "game/core/Singletons.h"
#include "game/startup/SaveToast.h"

namespace game {

namespace {

/// Told by the game rather than by the store, such as a save taken from the server.
std::deque<std::string>& Told() { return PerRun<std::deque<std::string>>(); }

}  // namespace

void SaveToast::Tell(std::string_view term) { Told().emplace_back(term); }

/// Tells the player, in any scene, when the save could not be written or had to be restored.
class SaveNotice final : public SingletonPersistent<SaveNotice> {
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kReadingSeconds = 7;

  void Update() override {
    if (!IsTheInstance() || showing.IsRunning()) return;
    if (const auto notice = Prefs::TakeNotice()) {
      showing = StartRoutine(Show(fmt::format("Save/{}", EnumName(*notice))));
    } else if (!Told().empty()) {
      showing = StartRoutine(Show(std::move(Told().front())));
      Told().pop_front();
    }
  }

  Routine Show(std::string term) {
    const Ref<Node> toast = Instantiate("Start/SaveToast");
    toast->KeepAcrossScenes();
    toast->GetInChildren<Label>()->SetTerm(term);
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
