/*
 * Counts the clip down in real time and ends it when the time is up or the close button is
 * pressed.
 */
#include "platform/ads/AdClip.h"

#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace platform {

REGISTER_COMPONENT(AdClip);

void AdClip::Update() {
  left -= engine::Time::RealDelta();
  // Rounded up, so 0.3 seconds left still shows as 1.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  dial->fill = left / kSeconds;
  if (left <= 0) End(true);
}

void AdClip::End(bool watched) {
  SetActive(false);
  GetNode().Destroy();
  ended(watched);
}

}  // namespace platform
