#include "engine/render/PictureHold.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How long at most it waits for pictures.
constexpr float kLongestHold = 1.5f;

}  // namespace

bool PictureHold::Keeps(const DrawList& list, float realSeconds) {
  secondsHeld = Renderer::MissingShare(list) > kNoticeableHole ? secondsHeld + realSeconds : 0;
  return secondsHeld > 0 && secondsHeld < kLongestHold;
}

}  // namespace engine
