#pragma once

#include "engine/scene/Bound.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace platform {

/// A short clip over the whole screen, with a countdown and a button that closes it early.
class AdClip final : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  /// Once, with whether it was watched to its end.
  engine::Signal<bool> ended;

 private:
  void Update() override;
  void End(bool watched);

  engine::Bound<engine::Label> countdown{this, "countdown"};
  engine::Bound<engine::Image> dial{this, "dial"};
  engine::Handler onClose{this, "Close", [this] { End(false); }};
  float left = kSeconds;
};

}  // namespace platform
