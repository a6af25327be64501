/*
 * Holds the tutorial overlay of the current run and passes requests to teach on to it, answering
 * false without one.
 */
#include "game/core/Lessons.h"

#include "engine/base/PerRun.h"

namespace game {
namespace {

struct TheOverlay {
  Ref<Lessons> current;
};

}  // namespace

Ref<Lessons>& Lessons::Current() { return PerRun<TheOverlay>().current; }

bool Lessons::Start(TypeMoreTutorial type) {
  const Ref<Lessons> overlay = Current();
  return overlay && overlay->Teach(type);
}

}  // namespace game
