/*
 * Small popups that mostly manage their own removal: one waits out a timer, another destroys
 * itself once disabled.
 */
#include "game/ui/popup/SmallPopups.h"

#include "game/core/CoreSignals.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(SelfDestroy);
REGISTER_COMPONENT(ParentEffect);
REGISTER_COMPONENT(popupError);

void SelfDestroy::Describe(Attributes& attributes) {
  PopupBase::Describe(attributes);
  attributes.Add("time", time)
      .Add("CheckDestroy", CheckDestroy)
      .Add("startGameplay", startGameplay);
}

Routine SelfDestroy::Expire() {
  co_await Seconds(time);
  if (startGameplay) Signals().gameplayDue();
  // Hide plays the exits and dispatches DestroyPopup; destroying the node directly skips both, so
  // listeners to that event hear nothing.
  CheckDestroy ? Hide() : GetNode().Destroy();
}

void popupError::OnDisabled() {
  AudioManage::PlayButtonClose();
  // Late, so that `Hide` still finds it and announces it.
  After(0, [this] { GetNode().Destroy(); });
}

}  // namespace game
