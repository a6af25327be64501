#pragma once

#include "game/core/Singletons.h"

namespace game {

/// Registers the device for push notifications and sets the tags that target them. Ids and the
/// values of tags stay out of the log.
class OneSignalManager final : public SingletonPersistent<OneSignalManager> {
 public:
  static void SetTag(std::string_view tagKey, std::string_view tagValue);

 private:
  void OnStarted() override;
};

}  // namespace game
